/*
 * Gathers the look-at route and the player's facing into one feature. The reset on menu entry and
 * the route's start are added first, the facing in the middle, and stop detection and resume after
 * it.
 */
#include "game/Features/Player/PlayerLookAtSystems.h"

#include "game/Features/Player/DetectLookAtStopCPSystem.h"
#include "game/Features/Player/InitializeLookAtPathSystem.h"
#include "game/Features/Player/PlayerLookAtDirectionSystem.h"
#include "game/Features/Player/ResumeLookAtPathSystem.h"
#include "game/Features/Player/StartLookAtPathSystem.h"

namespace Quillon {

PlayerLookAtSystems::PlayerLookAtSystems(Contexts& contexts) : InjectableFeature("PlayerLookAtSystems") {
    Add<InitializeLookAtPathSystem>(contexts);
    Add<StartLookAtPathSystem>(contexts);
    Add<PlayerLookAtDirectionSystem>(contexts);
    Add<DetectLookAtStopCPSystem>(contexts);
    Add<ResumeLookAtPathSystem>(contexts);
}

} // namespace Quillon
