/*
 * Assembles the building systems in an order that follows the data: attackers are counted before
 * damage reads the count, damage sets Dead before the death system looks for it, and the defeat
 * check comes after hideouts have left their lists.
 */
#include "game/Features/Buildings/BuildingSystems.h"

#include "game/Features/Buildings/BuildingAttackingSystem.h"
#include "game/Features/Buildings/BuildingDamageSystem.h"
#include "game/Features/Buildings/BuildingDeadSystem.h"
#include "game/Features/Buildings/BuildingSafeSystem.h"
#include "game/Features/Buildings/LoseGameOnOutpostsDeadSystem.h"
#include "game/Features/Buildings/SaveBuildingsOnNextSectorSystem.h"

namespace Quillon {

BuildingSystems::BuildingSystems(Contexts& contexts) : InjectableFeature("BuildingSystems") {
    Add<BuildingAttackingSystem>(contexts);
    Add<BuildingDamageSystem>(contexts);
    Add<BuildingDeadSystem>(contexts);
    Add<SaveBuildingsOnNextSectorSystem>(contexts);
    Add<BuildingSafeSystem>(contexts);
    Add<LoseGameOnOutpostsDeadSystem>(contexts);
}

} // namespace Quillon
