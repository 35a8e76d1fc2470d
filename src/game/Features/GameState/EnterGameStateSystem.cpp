/*
 * Turns a game state change into one OnEnter call for a derived system. The collector reacts to
 * any added game state, Filter keeps only the entity whose current state is `_state`, and Execute
 * passes on the previous state.
 */
#include "game/Features/GameState/EnterGameStateSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "platform/ecs/EcsException.h"

namespace Quillon {

EnterGameStateSystem::EnterGameStateSystem(Contexts& contexts, GameState state)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _state(state),
      _contexts(contexts) {}

bool EnterGameStateSystem::Filter(MetaEntity& entity) {
    return entity.hasGameState() && entity.gameState().current == _state;
}

void EnterGameStateSystem::Execute(std::span<MetaEntity* const> entities) {
    // The game state is unique, so a second entity here means it was set outside the usual route.
    if (entities.size() != 1) {
        throw EcsException("EnterGameStateSystem: " + std::to_string(entities.size()) +
                               " entities entered a game state in one pass, expected one",
                           "GameState is unique: set it through GameStateService or ReplaceGameState.");
    }
    OnEnter(entities[0]->gameState().previous);
}

} // namespace Quillon
