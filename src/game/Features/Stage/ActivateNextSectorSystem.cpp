/*
 * Moves the current-sector mark one step along the board's sector order for a NextSectorRequest,
 * then hands over to the stage flow by creating a NextStageRequest.
 */
#include "game/Features/Stage/ActivateNextSectorSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Stage/StageBindings.h"

#include <algorithm>

namespace Quillon {

ActivateNextSectorSystem::ActivateNextSectorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::NextSectorRequest().Added())),
      _contexts(contexts) {}

bool ActivateNextSectorSystem::Filter(GameEntity& entity) {
    return entity.hasNextSectorRequest();
}

void ActivateNextSectorSystem::Execute(std::span<GameEntity* const> requests) {
    GameContext& game = *_contexts.game;
    for (std::size_t request = 0; request < requests.size(); ++request) {
        const auto& sectors = GameBoardEntity(game, kName).sectorsOrder().goes;
        const int count = static_cast<int>(sectors.size());
        const int current = game.currentSector().index;
        // With three sectors, index 0 or 1 moves on, while index 2 is skipped and creates no stage
        // request.
        if (current >= count - 1) {
            continue;
        }
        game.currentSectorEntity()->RemoveCurrentSector();
        const int next = std::min(current + 1, count - 1);
        GameEntity& sector = BoundEntity(sectors[next], kName);
        sector.AddCurrentSector(next);
        // Every sector may already have a current stage from when its stages were listed. Left in
        // place, it would make the stage request advance to the second stage instead of choosing
        // the first.
        if (sector.hasCurrentStage()) {
            sector.RemoveCurrentStage();
        }
        game.CreateEntity()->isNextStageRequest(true);
    }
}

} // namespace Quillon
