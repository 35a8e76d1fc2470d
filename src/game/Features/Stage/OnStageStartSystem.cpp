/*
 * Resets the context-wide deployment count and timestamp when a stage receives Started. Both
 * values are shared by the whole game context rather than kept per stage, so they can describe
 * only one running stage.
 */
#include "game/Features/Stage/OnStageStartSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "platform/di/DiContainer.h"
#include "platform/ecs/EcsException.h"

namespace Quillon {

OnStageStartSystem::OnStageStartSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Started().Added())), _contexts(contexts) {}

void OnStageStartSystem::Inject(DiContainer& container) {
    _frameTimer = &container.Resolve<FrameTimer>();
}

bool OnStageStartSystem::Filter(GameEntity& entity) {
    // Started alone is not enough: the entity must also be a stage to reset the counters.
    return entity.isStarted() && entity.isStage();
}

void OnStageStartSystem::Execute(std::span<GameEntity* const> stages) {
    // Two stages in one pass throw before either counter is touched.
    if (stages.size() != 1) {
        throw EcsException("OnStageStartSystem: " + std::to_string(stages.size()) +
                               " stages started in one pass, expected one",
                           "Only the current stage of the current sector is started.");
    }
    GameContext& game = *_contexts.game;
    game.ReplaceDeployedEnemyCount(0);
    game.ReplaceDeployedEnemyTimestamp(_frameTimer->ScaledTime());
}

} // namespace Quillon
