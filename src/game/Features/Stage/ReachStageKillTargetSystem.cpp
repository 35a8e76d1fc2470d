/*
 * Polls the current stage's kill count on each Execute during Gameplay and creates a
 * NextStageRequest once the count reaches the effective target. It changes no stage itself;
 * ActivateNextStageSystem reacts to the request and decides between the next stage and the next
 * sector.
 */
#include "game/Features/Stage/ReachStageKillTargetSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Stage/StageBindings.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

ReachStageKillTargetSystem::ReachStageKillTargetSystem(Contexts& contexts) : _contexts(contexts) {}

void ReachStageKillTargetSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

void ReachStageKillTargetSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* stage = CurrentStageEntity(game);
    // There may be no current stage during a sector change, and a stage without a kill count has
    // nothing to compare.
    if (stage == nullptr || !stage->hasStageKillCount()) {
        return;
    }
    // A stage that cannot deploy its whole kill target ends once it has killed what it can deploy.
    if (stage->stageKillCount().value >=
        EffectiveKillTarget(*stage, _enemyConfig->sectorEnemyCountProportion)) {
        Log::Debug("Next Sector!");
        game.CreateEntity()->isNextStageRequest(true);
    }
}

} // namespace Quillon
