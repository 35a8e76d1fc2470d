/*
 * Registers for entry into the main menu and looks up the group of starting spawn points; the
 * entry handler is empty, so no entity changes.
 */
#include "game/Features/Enemies/StartingSpawnPointRequestOnMainMenuSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

StartingSpawnPointRequestOnMainMenuSystem::StartingSpawnPointRequestOnMainMenuSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::MainMenu),
      _startingSpawnPoints(contexts.game->GetGroup(GameMatcher::StartingSpawnPoint())) {}

void StartingSpawnPointRequestOnMainMenuSystem::OnEnter(GameState) {}

} // namespace Quillon
