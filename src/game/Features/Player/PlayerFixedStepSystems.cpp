#include "game/Features/Player/PlayerFixedStepSystems.h"

#include "game/Features/Player/HelicopterPathSystems.h"
#include "game/Features/Player/PlayerLookAtSystems.h"

namespace Quillon {

PlayerFixedStepSystems::PlayerFixedStepSystems(Contexts& contexts)
    : InjectableFeature("PlayerFixedStepSystems") {
    Add<HelicopterPathSystems>(contexts);
    Add<PlayerLookAtSystems>(contexts);
    // The gun's systems follow here: RotateGunBarrelSystem, StartShootingSystem, ShootingSystem.
}

} // namespace Quillon
