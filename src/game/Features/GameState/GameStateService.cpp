/*
 * Reads and writes the game state through the Meta context, while the start state goes to storage
 * instead. The constructor fetches the GameState group once, and both getters read from it.
 */
#include "game/Features/GameState/GameStateService.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"

namespace Quillon {

GameStateService::GameStateService(Contexts& contexts, IStorageService& storage)
    : _contexts(contexts), _storage(storage),
      _stateGroupCache(contexts.meta->GetGroup(MetaMatcher::GameState())) {}

void GameStateService::SetState(GameState newState) {
    // CurrentState() is evaluated before the replacement, so going from MainMenu to Gameplay
    // stores Gameplay with previous MainMenu. Setting the same state twice makes both values
    // equal.
    _contexts.meta->ReplaceGameState(newState, CurrentState());
}

GameState GameStateService::CurrentState() const {
    MetaEntity* entity = _stateGroupCache.GetSingleEntity();
    return entity != nullptr ? entity->gameState().current : GameState::None;
}

GameState GameStateService::PreviousState() const {
    MetaEntity* entity = _stateGroupCache.GetSingleEntity();
    return entity != nullptr ? entity->gameState().previous : GameState::None;
}

void GameStateService::SetGameResult(GameResult result) {
    _contexts.meta->ReplaceGameResult(result);
}

void GameStateService::SetStartState(GameState newStartState) {
    // Leaves the running state untouched.
    _storage.SetInt(SaveKeys::startingGameSate, static_cast<int>(newStartState));
}

} // namespace Quillon
