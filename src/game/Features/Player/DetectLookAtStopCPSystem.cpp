/*
 * Handles the look-at marker entering a stop checkpoint. The base class pairs the two entities
 * through the filters, and Execute either uses up a pending skip request or makes the checkpoint
 * the active one and pauses the marker's route.
 */
#include "game/Features/Player/DetectLookAtStopCPSystem.h"

#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

DetectLookAtStopCPSystem::DetectLookAtStopCPSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool DetectLookAtStopCPSystem::FilterDetectorEntity(GameEntity& entity) {
    return entity.isPlayerLookAt();
}

bool DetectLookAtStopCPSystem::FilterTriggerEntity(GameEntity& entity) {
    return entity.isStopLookAtCP() && !entity.isReached();
}

void DetectLookAtStopCPSystem::Execute(InputEntity&, GameEntity& marker, GameEntity& checkpoint) {
    if (checkpoint.isReached()) {
        return; // a second contact with it in the same step
    }
    GameContext& game = *_contexts.game;
    if (game.isSkipNextStopLookAtCp()) {
        // A skipped checkpoint is completed at once and never becomes active, so the route keeps
        // playing.
        checkpoint.isReached(true);
        checkpoint.isCompleted(true);
        game.isSkipNextStopLookAtCp(false);
        return;
    }
    // The old flag is cleared first, so only one checkpoint is active at a time.
    if (GameEntity* previous = game.activeLookAtCPEntity()) {
        previous->isActiveLookAtCP(false);
    }
    checkpoint.isActiveLookAtCP(true);
    checkpoint.isReached(true);
    if (PathAnimation* route = RoutePath(&marker)) {
        route->Pause();
    }
}

} // namespace Quillon
