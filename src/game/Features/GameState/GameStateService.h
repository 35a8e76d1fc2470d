#pragma once

#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "platform/ecs/Group.h"

namespace Quillon {

class Contexts;
class IStorageService;
class MetaEntity;

// Sets the game state and the result of the level attempt, the two unique Meta components.
class GameStateService {
public:
    GameStateService(Contexts& contexts, IStorageService& storage);

    // The current state becomes the previous one.
    void SetState(GameState newState);
    // None while no GameState exists.
    GameState CurrentState() const;
    GameState PreviousState() const;
    void SetGameResult(GameResult result);
    // The state entered when start-up ends, from the next start on ("qln.startingGameState").
    void SetStartState(GameState newStartState);

private:
    Contexts& _contexts;
    IStorageService& _storage;
    Group<MetaEntity>& _stateGroupCache;
};

} // namespace Quillon
