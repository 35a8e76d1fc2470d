/*
 * Ties a console command to the game state service: the constructor registers it, the destructor
 * takes it back, and Play checks its preconditions before changing state. Each refusal is an
 * exception whose text gives the reason, thrown before anything is changed.
 */
#include "game/Features/GameState/PlayConsoleCommands.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameState.h"
#include "game/Features/GameState/GameStateService.h"
#include "platform/console/Console.h"

#include <stdexcept>
#include <string>

namespace Quillon {

PlayConsoleCommands::PlayConsoleCommands(GameStateService& gameStateService, Console& console,
                                         Contexts& contexts)
    : _gameStateService(gameStateService), _console(console), _contexts(contexts) {
    _console.Register("Play", *this, &PlayConsoleCommands::Play)
        .Help("Starts the round of the loaded level, as the main menu's play button does");
}

PlayConsoleCommands::~PlayConsoleCommands() {
    // The registration refers to this object, so it must not outlive it.
    _console.Unregister(this);
}

void PlayConsoleCommands::Play() {
    // Checked first, so a running load is reported as such whatever the current state is.
    if (_contexts.meta->hasLevelLoading()) {
        throw std::runtime_error("a level is still loading; play once it has loaded");
    }
    switch (_gameStateService.CurrentState()) {
    // The one state that gets past the switch.
    case GameState::MainMenu:
        break;
    case GameState::None:
        throw std::runtime_error("no level is loaded (load one with LoadStage)");
    case GameState::Gameplay:
        throw std::runtime_error("a round is already being played");
    case GameState::GameOver:
        throw std::runtime_error("the round is over; load a level to play again (LoadStage)");
    // States without a message of their own are reported by their number.
    default:
        throw std::runtime_error("the game is in state " +
                                 std::to_string(static_cast<int>(_gameStateService.CurrentState())) +
                                 ", not in the main menu");
    }
    // The main menu alone does not prove that a level exists, and the message below reads
    // currentLevel().
    if (!_contexts.meta->hasCurrentLevel()) {
        throw std::runtime_error("no level is loaded (load one with LoadStage)");
    }
    _gameStateService.SetState(GameState::Gameplay);
    // The zone is optional here: without one, level 3 prints as "playing zone 0 level 3".
    _console.Print(
        "playing zone " +
        std::to_string(_contexts.meta->hasCurrentZone() ? _contexts.meta->currentZone().number : 0) +
        " level " + std::to_string(_contexts.meta->currentLevel().number));
}

} // namespace Quillon
