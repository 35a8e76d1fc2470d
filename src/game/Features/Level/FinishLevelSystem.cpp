/*
 * Watches the meta context for LevelProgress and closes the round by writing the game state and
 * the result there.
 */
#include "game/Features/Level/FinishLevelSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

FinishLevelSystem::FinishLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::LevelProgress().Added())),
      _contexts(contexts) {}

bool FinishLevelSystem::Filter(MetaEntity& entity) {
    return entity.hasLevelProgress() && entity.levelProgress().value >= 1.0f;
}

void FinishLevelSystem::Execute(std::span<MetaEntity* const>) {
    MetaContext& meta = *_contexts.meta;
    // Read before the replace, which overwrites it: the state being left is passed along as the
    // second argument.
    const GameState current = meta.hasGameState() ? meta.gameState().current : GameState::None;
    meta.ReplaceGameState(GameState::GameOver, current);
    meta.ReplaceGameResult(GameResult::Success);
}

} // namespace Quillon
