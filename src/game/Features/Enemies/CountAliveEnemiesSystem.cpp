/*
 * Publishes the size of the enemy group on the game board while Gameplay runs; in other states the
 * last number stays as it was.
 */
#include "game/Features/Enemies/CountAliveEnemiesSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"

namespace Quillon {

CountAliveEnemiesSystem::CountAliveEnemiesSystem(Contexts& contexts)
    : _contexts(contexts), _enemies(contexts.game->GetGroup(GameMatcher::Enemy())) {}

void CountAliveEnemiesSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    GameEntity* board = _contexts.game->gameBoardEntity();
    if (board == nullptr) {
        return;
    }
    // DeployEnemiesSystem waits for this component and subtracts it from maxEnemiesOnScene.
    board->ReplaceAliveEnemiesCount(_enemies.count());
}

} // namespace Quillon
