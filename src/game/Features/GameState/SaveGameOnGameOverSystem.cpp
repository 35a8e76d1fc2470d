/*
 * Raises the save request flag on the Meta context whatever the previous state was; nothing is
 * written here.
 */
#include "game/Features/GameState/SaveGameOnGameOverSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

SaveGameOnGameOverSystem::SaveGameOnGameOverSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::GameOver) {}

void SaveGameOnGameOverSystem::OnEnter(GameState previous) {
    _contexts.meta->flagSaveRequest(true);
}

} // namespace Quillon
