#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/CompareFunction.h"

namespace Quillon {

// Draws every image and raw image below its object, inactive ones included, over all 3D geometry.
class WorldUiOverEverythingRecursively final : public Behaviour {
public:
    void Awake() override;

    CompareFunction comparison = CompareFunction::Always;
};

} // namespace Quillon
