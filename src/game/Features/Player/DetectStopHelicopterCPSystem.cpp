/*
 * Handles the helicopter entering a stop checkpoint. A pending skip request is used up and the
 * flight goes on; otherwise the checkpoint becomes the active one, the helicopter's route slows to
 * a halt and the player's route starts.
 */
#include "game/Features/Player/DetectStopHelicopterCPSystem.h"

#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

DetectStopHelicopterCPSystem::DetectStopHelicopterCPSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool DetectStopHelicopterCPSystem::FilterDetectorEntity(GameEntity& entity) {
    return entity.isHelicopterPath();
}

bool DetectStopHelicopterCPSystem::FilterTriggerEntity(GameEntity& entity) {
    return entity.isStopHelicopterCP() && !entity.isReached();
}

void DetectStopHelicopterCPSystem::Execute(InputEntity&, GameEntity& helicopter, GameEntity& checkpoint) {
    if (checkpoint.isReached()) {
        return; // a second contact with it in the same step
    }
    GameContext& game = *_contexts.game;
    if (game.isSkipNextStopHelicopterCP()) {
        // Reached keeps Filter from accepting this checkpoint again; it is also completed at once,
        // since no stop happens here.
        checkpoint.isReached(true);
        checkpoint.isCompleted(true);
        game.isSkipNextStopHelicopterCP(false);
        return;
    }
    // Done before the new flag is set, so the lookup can only find the earlier checkpoint.
    if (GameEntity* previous = game.activeHelicopterCPEntity()) {
        previous->isActiveHelicopterCP(false);
    }
    checkpoint.isActiveHelicopterCP(true);
    checkpoint.isReached(true);
    if (PathAnimation* route = RoutePath(&helicopter)) {
        // The time scale runs down to zero over kRouteTimeScaleSeconds, so the player's route
        // below already plays while the helicopter is still slowing.
        route->AnimateTimeScale(0.0f, kRouteTimeScaleSeconds);
    }
    if (PathAnimation* player = PlayerRoute(game)) {
        player->Play();
    }
}

} // namespace Quillon
