#pragma once

#include "platform/ui/LayoutController.h"

namespace Quillon {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what its content needs (its layout group or label) on each axis
// that is not Unconstrained, keeping its anchors and pivot.
class ContentSizeFitter final : public LayoutController {
public:
    int passOrder() const override { return 0; }
    void ApplyLayout() override;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Quillon
