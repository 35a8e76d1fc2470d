#include "game/Features/Enemies/EnemySystems.h"

#include "game/Features/Enemies/CountAliveEnemiesSystem.h"
#include "game/Features/Enemies/DeployEnemiesSystem.h"
#include "game/Features/Enemies/EnemyTypeSpawnRequestHandlerSystem.h"
#include "game/Features/Enemies/InitializeEnemyPoolSystem.h"
#include "game/Features/Enemies/InitializeEnemyTypesSpawnIntervalsSystem.h"
#include "game/Features/Enemies/SpawnEnemiesSystem.h"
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
    // The path and navigation systems, then EnemyDeadSystem and RecycleInvalidEnemiesSystem, go here.
}

} // namespace Quillon
