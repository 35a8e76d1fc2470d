#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The player's part of every frame, after the input: the camera's look-at follow, then the
// crosshair and the gun's loading.
class PlayerVariableStepSystems final : public InjectableFeature {
public:
    explicit PlayerVariableStepSystems(Contexts& contexts);
};

} // namespace Quillon
