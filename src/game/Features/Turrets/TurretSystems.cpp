/*
 * Builds the turret feature from three systems that share the same contexts, adding target
 * detection first, then shooting, then the attractor.
 */
#include "game/Features/Turrets/TurretSystems.h"

#include "game/Features/Turrets/TurretAttractorSystem.h"
#include "game/Features/Turrets/TurretDetectShootTargetSystem.h"
#include "game/Features/Turrets/TurretShootSystem.h"

namespace Quillon {

TurretSystems::TurretSystems(Contexts& contexts) : InjectableFeature("TurretSystems") {
    Add<TurretDetectShootTargetSystem>(contexts);
    Add<TurretShootSystem>(contexts);
    Add<TurretAttractorSystem>(contexts);
}

} // namespace Quillon
