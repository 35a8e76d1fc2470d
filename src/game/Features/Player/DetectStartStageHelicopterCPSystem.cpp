/*
 * Starts a stage when the helicopter's path object enters a stage-start checkpoint. Execute
 * prefers the current stage and falls back to the first one listed in the current sector.
 */
#include "game/Features/Player/DetectStartStageHelicopterCPSystem.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Stage/StageBindings.h"

namespace Quillon {

DetectStartStageHelicopterCPSystem::DetectStartStageHelicopterCPSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool DetectStartStageHelicopterCPSystem::FilterDetectorEntity(GameEntity& entity) {
    return entity.isHelicopterPath();
}

bool DetectStartStageHelicopterCPSystem::FilterTriggerEntity(GameEntity& entity) {
    return entity.isStartStageHelicoperCP() && !entity.isReached();
}

void DetectStartStageHelicopterCPSystem::Execute(InputEntity&, GameEntity&, GameEntity& checkpoint) {
    // Filter may have passed two contacts before the first was handled; the second must not start
    // another stage.
    if (checkpoint.isReached()) {
        return;
    }
    // Marked before the stage lookup, so the checkpoint is used up even when no stage is found.
    checkpoint.isReached(true);
    GameContext& game = *_contexts.game;
    if (GameEntity* stage = CurrentStageEntity(game)) {
        stage->isStarted(true);
        return;
    }
    GameEntity* sector = game.currentSectorEntity();
    if (sector == nullptr || !sector->hasStages() || sector->stages().goes.empty()) {
        return;
    }
    const SceneObjectEntity* first = sector->stages().goes.front();
    // The list entry may be null or have no entity yet; then nothing starts.
    if (GameEntity* stage = first != nullptr ? first->Entity() : nullptr) {
        stage->isStarted(true);
    }
}

} // namespace Quillon
