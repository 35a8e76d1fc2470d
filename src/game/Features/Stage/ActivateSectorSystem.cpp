/*
 * Reacts to a board receiving its SectorsOrder by marking the first listed sector as current with
 * index 0, the position from which later sector changes count.
 */
#include "game/Features/Stage/ActivateSectorSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Stage/StageBindings.h"

#include <stdexcept>

namespace Quillon {

ActivateSectorSystem::ActivateSectorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SectorsOrder().Added())) {}

bool ActivateSectorSystem::Filter(GameEntity& entity) {
    return entity.hasSectorsOrder();
}

void ActivateSectorSystem::Execute(std::span<GameEntity* const> boards) {
    for (GameEntity* board : boards) {
        const auto& sectors = board->sectorsOrder().goes;
        // Checked first because front() on an empty list is undefined; an empty order stops here
        // with an error naming the board.
        if (sectors.empty()) {
            throw std::runtime_error(std::string(kName) + ": the SectorsOrder of " + board->ToString() +
                                     " lists no sectors");
        }
        BoundEntity(sectors.front(), kName).AddCurrentSector(0);
    }
}

} // namespace Quillon
