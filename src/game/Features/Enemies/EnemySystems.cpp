/*
 * Assembles the enemy part of the loop by adding its systems in a deliberate order. They hand work
 * to each other through components rather than calls: the wave handler creates EnemySpawnRequest
 * entities, and the retract handler puts an EnemyNavPathRequest on an enemy. A system that
 * produces such a component is therefore best kept ahead of the one that collects it.
 */
#include "game/Features/Enemies/EnemySystems.h"

#include "game/Features/Enemies/CountAliveEnemiesSystem.h"
#include "game/Features/Enemies/DeployEnemiesSystem.h"
#include "game/Features/Enemies/EnemyDeadSystem.h"
#include "game/Features/Enemies/EnemyMovingSpeedSystem.h"
#include "game/Features/Enemies/EnemyNavPathPendingSystem.h"
#include "game/Features/Enemies/EnemyPathSystems.h"
#include "game/Features/Enemies/EnemyTypeSpawnRequestHandlerSystem.h"
#include "game/Features/Enemies/HandleEnemyDestinationRequestsSystem.h"
#include "game/Features/Enemies/HandleEnemyNavPathRequestsSystem.h"
#include "game/Features/Enemies/HandleEnemyRetractNavPathRequestsSystem.h"
#include "game/Features/Enemies/InitializeEnemyPoolSystem.h"
#include "game/Features/Enemies/InitializeEnemyTypesSpawnIntervalsSystem.h"
#include "game/Features/Enemies/RecycleInvalidEnemiesSystem.h"
#include "game/Features/Enemies/SpawnEnemiesSystem.h"
#include "game/Features/Enemies/StartMovingGroundEnemiesSystem.h"
#include "game/Features/Enemies/StartingSpawnPointRequestOnMainMenuSystem.h"

namespace Quillon {

EnemySystems::EnemySystems(Contexts& contexts) : InjectableFeature("EnemySystems") {
    Add<InitializeEnemyPoolSystem>();
    Add<StartingSpawnPointRequestOnMainMenuSystem>(contexts);
    Add<InitializeEnemyTypesSpawnIntervalsSystem>(contexts);
    Add<EnemyTypeSpawnRequestHandlerSystem>(contexts);
    Add<CountAliveEnemiesSystem>(contexts);
    Add<DeployEnemiesSystem>(contexts);
    Add<SpawnEnemiesSystem>(contexts);
    Add<EnemyPathSystems>(contexts);
    Add<HandleEnemyDestinationRequestsSystem>(contexts);
    // Stands before the nav path handler because it can itself put an EnemyNavPathRequest on an
    // enemy whose last segment had no stored path. With systems run in the order added, that
    // request is answered in the same pass.
    Add<HandleEnemyRetractNavPathRequestsSystem>(contexts);
    Add<HandleEnemyNavPathRequestsSystem>(contexts);
    Add<EnemyNavPathPendingSystem>(contexts);
    Add<StartMovingGroundEnemiesSystem>(contexts);
    Add<EnemyMovingSpeedSystem>(contexts);
    Add<EnemyDeadSystem>(contexts);
    Add<RecycleInvalidEnemiesSystem>(contexts);
}

} // namespace Quillon
