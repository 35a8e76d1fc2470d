/*
 * Wraps the damage system in a feature and hands it the contexts.
 */
#include "game/Features/Health/HealthSystems.h"

#include "game/Features/Health/ShootableDamageSystem.h"

namespace Quillon {

HealthSystems::HealthSystems(Contexts& contexts) : InjectableFeature("HealthSystems") {
    Add<ShootableDamageSystem>(contexts);
}

} // namespace Quillon
