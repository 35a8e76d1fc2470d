#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/CompareFunction.h"

namespace Quillon {

// Draws the image on its object over all 3D geometry (WorldUiExtensions::SetOnTop) from the start.
class DrawImageOverEverything final : public Behaviour {
public:
    void Start() override;

    CompareFunction comparison = CompareFunction::Always;
};

} // namespace Quillon
