#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Stage/StageBindings.h"

namespace Quillon {

// Calls `visit(stage)` for every stage of the level: the sectors of the game board in play
// order, each sector's stages in order. Sectors without stages are passed over.
template <class Visit>
void ForEachLevelStage(GameContext& game, const char* user, Visit&& visit) {
    for (const SceneObjectEntity* sectorBinding : GameBoardEntity(game, user).sectorsOrder().goes) {
        GameEntity& sector = BoundEntity(sectorBinding, user);
        if (!sector.hasStages()) {
            continue;
        }
        for (const SceneObjectEntity* stageBinding : sector.stages().goes) {
            visit(BoundEntity(stageBinding, user));
        }
    }
}

} // namespace Quillon
