/*
 * Decides how many zombies the current stage may get on this step and turns that number into spawn
 * request entities. Execute first checks that the game and stage carry everything it reads, then
 * works out the rate, scene and stage budgets and takes the smallest. One of two distribution
 * methods picks spawn points and paths, and both end in RequestZombies.
 */
#include "game/Features/Enemies/DeployEnemiesSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/SpawnPoints.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Stage/StageBindings.h"
#include "platform/app/Random.h"
#include "platform/di/DiContainer.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

DeployEnemiesSystem::DeployEnemiesSystem(Contexts& contexts) : _contexts(contexts) {}

void DeployEnemiesSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void DeployEnemiesSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay) || meta.hasLevelLoading()) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* stage = CurrentStageEntity(game);
    if (stage == nullptr || !stage->isStarted() || !stage->hasEnemySpawnPoints() ||
        !stage->hasEnemiesPerSec() || !stage->hasStageKillTarget() || !stage->hasStageEnemyCount()) {
        return;
    }
    if (!game.hasDeployedEnemyTimestamp() || !game.hasDeployedEnemyCount() || !game.hasAliveEnemiesCount()) {
        return;
    }
    // Kept as a signed 64-bit number so that the budgets below can go negative instead of wrapping
    // around.
    const auto spawnPointCount = static_cast<long long>(stage->enemySpawnPoints().goes.size());
    if (spawnPointCount == 0) {
        return;
    }

    // Every second begun since the stage started brings a full second's quota.
    const double elapsed = std::ceil(static_cast<double>(_frameTimer->ScaledTime()) -
                                     static_cast<double>(game.deployedEnemyTimestamp().value));
    // With 2.3 seconds elapsed, 2 enemies per second, 4 spawn points and 20 already deployed, this
    // is 3 * 2 * 4 - 20 = 4.
    const long long rateBudget =
        static_cast<long long>(elapsed) * stage->enemiesPerSec().value * spawnPointCount -
        game.deployedEnemyCount().value;
    if (rateBudget < 1) {
        return;
    }
    const long long sceneBudget =
        static_cast<long long>(_enemyConfig->maxEnemiesOnScene) - game.aliveEnemiesCount().value;
    if (sceneBudget < 1) {
        return;
    }
    const long long stageBudget =
        static_cast<long long>(
            StageDeploymentLimit(_enemyConfig->sectorEnemyCountProportion, stage->stageKillTarget().value)) -
        stage->stageEnemyCount().value;
    if (stageBudget < 1) {
        return;
    }
    // Each budget is at least 1 here, so the count is too; budgets of 5, 12 and 4 give 4.
    const int count = static_cast<int>(std::min({stageBudget, sceneBudget, rateBudget}));
    if (_enemyConfig->isMaxSpawnCountPerSpawnPoint) {
        DeployOverEverySpawnPoint(*stage, count);
    } else {
        DeployAtOneSpawnPoint(*stage, count);
    }
}

void DeployEnemiesSystem::DeployOverEverySpawnPoint(const GameEntity& stage, int count) {
    const auto& spawnPoints = stage.enemySpawnPoints().goes;
    const int share = count / static_cast<int>(spawnPoints.size());
    // Left over by the integer split; without handing it out, a stage whose last few enemies are
    // fewer than its spawn points would never deploy them.
    int remainder = count % static_cast<int>(spawnPoints.size());
    for (const SceneObjectEntity* binding : spawnPoints) {
        GameEntity* spawnPoint = SpawnPointEntity(binding);
        if (spawnPoint == nullptr || !HasRoomToSpawn(*spawnPoint)) {
            continue;
        }
        // The path is drawn before the remainder is touched, so a point without one does not use
        // up an extra enemy.
        GameEntity* path = DrawSpawnPointPath(*spawnPoint);
        if (path == nullptr) {
            continue;
        }
        // 10 enemies over 4 open points go out as 3, 3, 2, 2. If the first point is full, the
        // others get 3, 3, 2 and its share is not requested on this step.
        int spawnPointCount = share;
        if (remainder > 0) {
            ++spawnPointCount;
            --remainder;
        }
        RequestZombies(*spawnPoint, *path, spawnPointCount);
    }
}

void DeployEnemiesSystem::DeployAtOneSpawnPoint(const GameEntity& stage, int count) {
    const auto& spawnPoints = stage.enemySpawnPoints().goes;
    // Execute has already returned on an empty list, so there is an index to draw. If the drawn
    // point is full or has no path, no other point is tried on this step.
    const int drawn = Random::Range(0, static_cast<int>(spawnPoints.size()));
    GameEntity* spawnPoint = SpawnPointEntity(spawnPoints[static_cast<std::size_t>(drawn)]);
    if (spawnPoint == nullptr || !HasRoomToSpawn(*spawnPoint)) {
        return;
    }
    if (GameEntity* path = DrawSpawnPointPath(*spawnPoint)) {
        RequestZombies(*spawnPoint, *path, count);
    }
}

// Only creates the request. The deployed, alive and stage counts are not changed here, so they
// must be brought up to date before the next step, or the same budget is handed out again.
void DeployEnemiesSystem::RequestZombies(GameEntity& spawnPoint, GameEntity& path, int count) {
    _contexts.game->CreateEntity()->AddEnemySpawnRequest(&spawnPoint, &path, EnemyType::Zombie, count);
}

} // namespace Quillon
