#include "game/Features/Player/PlayerVariableStepSystems.h"

#include "game/Features/Player/CameraFollowPlayerLookAtSystem.h"

namespace Quillon {

PlayerVariableStepSystems::PlayerVariableStepSystems(Contexts& contexts)
    : InjectableFeature("PlayerVariableStepSystems") {
    Add<CameraFollowPlayerLookAtSystem>(contexts);
    // The crosshair and the gun's loading follow here: CrosshairGameStateSystem,
    // StartLoadingGunSystem, CrosshairMovementSystem, CrosshairRepositionSystem,
    // CrosshairPositionSystem, StopLoadingGunSystem.
}

} // namespace Quillon
