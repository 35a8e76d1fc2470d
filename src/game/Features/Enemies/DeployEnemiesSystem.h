#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class EnemyConfig;
class FrameTimer;
class GameEntity;

// The steady stream of zombies of the started current stage. Each step asks for the smallest of
// three budgets: the rate (enemiesPerSec per spawn point for every started second of the stage,
// less what was deployed), the free places under maxEnemiesOnScene, and what is left of the stage's
// deployment limit. The whole amount goes to one random spawn point, or is split over every spawn
// point with isMaxSpawnCountPerSpawnPoint (the remainder one each to the first that have room).
// Full spawn points get no request; what they were owed is asked again on the next step.
class DeployEnemiesSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit DeployEnemiesSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    void DeployOverEverySpawnPoint(const GameEntity& stage, int count);
    void DeployAtOneSpawnPoint(const GameEntity& stage, int count);
    void RequestZombies(GameEntity& spawnPoint, GameEntity& path, int count);

    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
