/*
 * Sends the helicopter on from its stop when a sector is set. The collector gathers entities that
 * gained CurrentSector, and Execute ignores which ones they were, working on the context's active
 * stop instead.
 */
#include "game/Features/Player/ResumeHelicopterPathSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

ResumeHelicopterPathSystem::ResumeHelicopterPathSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::CurrentSector().Added())),
      _contexts(contexts) {}

bool ResumeHelicopterPathSystem::Filter(GameEntity& entity) {
    // An entity may have lost the component between being collected and this run.
    return entity.hasCurrentSector();
}

void ResumeHelicopterPathSystem::Execute(std::span<GameEntity* const>) {
    // Sector changes outside play are dropped, not kept for later.
    if (!InGameplay(_contexts)) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* active = game.activeHelicopterCPEntity();
    if (active == nullptr) {
        game.isSkipNextStopHelicopterCP(true);
        return;
    }
    // The stop is completed and released before the routes are looked up, so this happens even
    // when a path is missing.
    active->isCompleted(true);
    // Released, so a sector change before the next stop makes that stop be skipped.
    active->isActiveHelicopterCP(false);
    if (PathAnimation* helicopter = HelicopterRoute(game)) {
        helicopter->AnimateTimeScale(1.0f, kRouteTimeScaleSeconds);
    }
    if (PathAnimation* player = PlayerRoute(game)) {
        player->Pause();
    }
}

} // namespace Quillon
