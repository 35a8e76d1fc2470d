/*
 * Builds the player's fixed-step feature from two nested groups and three single systems.
 */
#include "game/Features/Player/PlayerFixedStepSystems.h"

#include "game/Features/Player/HelicopterPathSystems.h"
#include "game/Features/Player/PlayerLookAtSystems.h"
#include "game/Features/Player/RotateGunBarrelSystem.h"
#include "game/Features/Player/ShootingSystem.h"
#include "game/Features/Player/StartShootingSystem.h"

namespace Quillon {

PlayerFixedStepSystems::PlayerFixedStepSystems(Contexts& contexts)
    : InjectableFeature("PlayerFixedStepSystems") {
    Add<HelicopterPathSystems>(contexts);
    Add<PlayerLookAtSystems>(contexts);
    // The gun's systems follow the route and facing groups, and the barrel's speed is placed ahead
    // of both shooting systems.
    Add<RotateGunBarrelSystem>(contexts);
    Add<StartShootingSystem>(contexts);
    Add<ShootingSystem>(contexts);
}

} // namespace Quillon
