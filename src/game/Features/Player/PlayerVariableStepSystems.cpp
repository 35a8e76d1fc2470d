/*
 * Builds the player's per-frame feature, with the camera follow added first. The start of gun
 * loading stands before the crosshair's movement, reposition and position systems, and the stop of
 * loading after them, so the crosshair work lies between the two.
 */
#include "game/Features/Player/PlayerVariableStepSystems.h"

#include "game/Features/Player/CameraFollowPlayerLookAtSystem.h"
#include "game/Features/Player/CrosshairGameStateSystem.h"
#include "game/Features/Player/CrosshairMovementSystem.h"
#include "game/Features/Player/CrosshairPositionSystem.h"
#include "game/Features/Player/CrosshairRepositionSystem.h"
#include "game/Features/Player/StartLoadingGunSystem.h"
#include "game/Features/Player/StopGunOnLeavingGameplaySystem.h"
#include "game/Features/Player/StopLoadingGunSystem.h"

namespace Quillon {

PlayerVariableStepSystems::PlayerVariableStepSystems(Contexts& contexts)
    : InjectableFeature("PlayerVariableStepSystems") {
    Add<CameraFollowPlayerLookAtSystem>(contexts);
    Add<CrosshairGameStateSystem>(contexts);
    Add<StartLoadingGunSystem>(contexts);
    Add<CrosshairMovementSystem>(contexts);
    Add<CrosshairRepositionSystem>(contexts);
    Add<CrosshairPositionSystem>(contexts);
    Add<StopLoadingGunSystem>(contexts);
    // Added last, behind the ordinary stop of loading.
    Add<StopGunOnLeavingGameplaySystem>(contexts);
}

} // namespace Quillon
