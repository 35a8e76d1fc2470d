/*
 * Recomputes the kill target of every stage in the level on entering Gameplay, if the enemy config
 * asks for a maximum spawn count per spawn point.
 */
#include "game/Features/Stage/ReplaceStageKillTargetSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/Stage/LevelStages.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

ReplaceStageKillTargetSystem::ReplaceStageKillTargetSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void ReplaceStageKillTargetSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

void ReplaceStageKillTargetSystem::OnEnter(GameState) {
    if (!_enemyConfig->isMaxSpawnCountPerSpawnPoint) {
        return;
    }
    const float proportion = _enemyConfig->sectorEnemyCountProportion;
    GameContext& game = *_contexts.game;
    ForEachLevelStage(game, kName, [&](GameEntity& stage) {
        // The sum starts afresh for each stage. With limits 4 and 6 it is 10, and a proportion of
        // 0.5 gives a target of (2 - 0.5) x 10 = 15.
        int sum = 0;
        for (const SceneObjectEntity* spawnPoint : stage.enemySpawnPoints().goes) {
            sum += BoundEntity(spawnPoint, kName).spawnCountMax().value;
        }
        stage.ReplaceStageKillTarget(SpreadDeploymentKillTarget(proportion, sum));
    });
}

} // namespace Quillon
