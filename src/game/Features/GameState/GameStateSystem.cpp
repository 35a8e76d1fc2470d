/*
 * Builds the feature that groups the start-up state, pool cleaning and game-over save systems,
 * added in that order.
 */
#include "game/Features/GameState/GameStateSystem.h"

#include "game/Features/GameState/CleanObjectPoolOnGameStatesSystem.h"
#include "game/Features/GameState/InitGameStateSystem.h"
#include "game/Features/GameState/SaveGameOnGameOverSystem.h"

namespace Quillon {

GameStateSystem::GameStateSystem(Contexts& contexts) : InjectableFeature("GameStateSystem") {
    // Needs no contexts, as its services arrive through Inject.
    Add<InitGameStateSystem>();
    Add<CleanObjectPoolOnGameStatesSystem>(contexts);
    Add<SaveGameOnGameOverSystem>(contexts);
}

} // namespace Quillon
