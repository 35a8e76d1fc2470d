#include "game/Features/Stage/ReachStageKillTargetSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/async/Log.h"

namespace Quillon {

ReachStageKillTargetSystem::ReachStageKillTargetSystem(Contexts& contexts) : _contexts(contexts) {}

void ReachStageKillTargetSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasGameState() || meta.gameState().current != GameState::Gameplay) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* sector = game.currentSectorEntity();
    if (sector == nullptr || !sector->hasCurrentStage()) {
        return;
    }
    GameEntity& stage = *sector->currentStage().entity;
    if (stage.stageKillCount().value >= stage.stageKillTarget().value) {
        Log::Debug("Next Sector!");
        game.CreateEntity()->isNextStageRequest(true);
    }
}

} // namespace Quillon
