/*
 * Turns the level's scene bindings into Game entities and finds the board and current stage for
 * the stage and sector systems. Lookups that the level must satisfy throw with the caller's name,
 * while the current stage may be absent and comes back as null.
 */
#include "game/Features/Stage/StageBindings.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Quillon {

GameEntity& BoundEntity(const SceneObjectEntity* binding, const char* user) {
    if (binding == nullptr) {
        throw std::runtime_error(std::string(user) + ": a binding in the level's lists is missing");
    }
    GameEntity* entity = binding->Entity();
    if (entity == nullptr) {
        throw std::runtime_error(std::string(user) + ": the binding on \"" + binding->sceneObject().path() +
                                 "\" has no entity");
    }
    return *entity;
}

GameEntity& GameBoardEntity(GameContext& game, const char* user) {
    GameEntity* board = game.gameBoardEntity();
    if (board == nullptr || !board->hasSectorsOrder()) {
        throw std::runtime_error(std::string(user) + ": the level has no game board with a SectorsOrder");
    }
    return *board;
}

GameEntity* CurrentStageEntity(GameContext& game) {
    GameEntity* sector = game.currentSectorEntity();
    // Null comes from any of three cases: no current sector, a sector without a current stage, or
    // a stored reference whose entity is gone. Callers must check.
    return sector != nullptr && sector->hasCurrentStage() ? sector->currentStage().entity.Get() : nullptr;
}

void StartCurrentStage(GameContext& game) {
    // Looked up at call time, so a delayed call acts on the stage current then.
    if (GameEntity* stage = CurrentStageEntity(game)) {
        stage->isStarted(true);
    }
}

} // namespace Quillon
