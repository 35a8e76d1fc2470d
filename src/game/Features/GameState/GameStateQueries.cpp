/*
 * Answers state questions from the Meta context, testing that the GameState component exists
 * before reading its current value.
 */
#include "game/Features/GameState/GameStateQueries.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

bool IsInGameState(MetaContext& meta, GameState state) {
    return meta.hasGameState() && meta.gameState().current == state;
}

bool InGameplay(Contexts& contexts) {
    return IsInGameState(*contexts.meta, GameState::Gameplay);
}

} // namespace Quillon
