#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The player's per-frame work: the camera follow, the crosshair and loading the gun.
class PlayerVariableStepSystems final : public InjectableFeature {
public:
    explicit PlayerVariableStepSystems(Contexts& contexts);
};

} // namespace Quillon
