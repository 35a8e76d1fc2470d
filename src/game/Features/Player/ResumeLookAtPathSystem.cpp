/*
 * Sends the look-at marker on when a sector is set, in the same pattern as
 * ResumeHelicopterPathSystem but with its own stop and skip flag. It restarts the route with Play
 * instead of gliding a time scale, and touches no other path.
 */
#include "game/Features/Player/ResumeLookAtPathSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

ResumeLookAtPathSystem::ResumeLookAtPathSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::CurrentSector().Added())),
      _contexts(contexts) {}

bool ResumeLookAtPathSystem::Filter(GameEntity& entity) {
    return entity.hasCurrentSector();
}

void ResumeLookAtPathSystem::Execute(std::span<GameEntity* const>) {
    if (!InGameplay(_contexts)) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* active = game.activeLookAtCPEntity();
    if (active == nullptr) {
        // A flag, not a count: two sector changes with no active stop still leave just one skip
        // noted.
        game.isSkipNextStopLookAtCp(true);
        return;
    }
    active->isCompleted(true);
    // Released, so a sector change before the next stop makes that stop be skipped.
    active->isActiveLookAtCP(false);
    if (PathAnimation* marker = LookAtRoute(game)) {
        marker->Play();
    }
}

} // namespace Quillon
