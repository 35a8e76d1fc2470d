/*
 * Ends the game in failure once the current sector has no living hideout. It wakes when a sector's
 * alive list is set or replaced, as BuildingDeadSystem does after a hideout dies.
 */
#include "game/Features/Buildings/LoseGameOnOutpostsDeadSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"

namespace Quillon {

LoseGameOnOutpostsDeadSystem::LoseGameOnOutpostsDeadSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SectorAliveHideouts().Added())),
      _contexts(contexts) {}

bool LoseGameOnOutpostsDeadSystem::Filter(GameEntity& entity) {
    return entity.hasSectorAliveHideouts() && entity.hasCurrentSector();
}

void LoseGameOnOutpostsDeadSystem::Execute(std::span<GameEntity* const> sectors) {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    // A result already decided stands, so a late hideout death cannot overwrite it.
    if (meta.hasGameResult() && meta.gameResult().value != GameResult::None) {
        return;
    }
    // CurrentSector is unique: at most one sector passes the filter.
    const auto& alive = sectors.front()->sectorAliveHideouts().list;
    // A missing list is not a defeat; only an existing, empty one is.
    if (alive == nullptr || !alive->empty()) {
        return;
    }
    // Read before the replacement, which needs it as the previous state.
    const GameState current = meta.gameState().current;
    meta.ReplaceGameResult(GameResult::Failure);
    meta.ReplaceGameState(GameState::GameOver, current);
}

} // namespace Quillon
