/*
 * Gathers the route-following systems into one feature, all built on the same contexts. It has no
 * logic of its own: it fixes which systems belong together and the order they are added in, with
 * path generation first and the next destination last.
 */
#include "game/Features/Enemies/EnemyPathSystems.h"

#include "game/Features/Enemies/GenerateNavPathsSystem.h"
#include "game/Features/Enemies/HandleNextPathRequestSystem.h"
#include "game/Features/Enemies/HidePathGeneratorsSystem.h"
#include "game/Features/Enemies/ReachPathPointSystem.h"
#include "game/Features/Enemies/ReachPathTargetSystem.h"
#include "game/Features/Enemies/SetNextPathDestinationSystem.h"

namespace Quillon {

EnemyPathSystems::EnemyPathSystems(Contexts& contexts) : InjectableFeature("EnemyPathSystems") {
    Add<GenerateNavPathsSystem>(contexts);
    Add<HidePathGeneratorsSystem>(contexts);
    Add<ReachPathPointSystem>(contexts);
    Add<ReachPathTargetSystem>(contexts);
    Add<HandleNextPathRequestSystem>(contexts);
    Add<SetNextPathDestinationSystem>(contexts);
}

} // namespace Quillon
