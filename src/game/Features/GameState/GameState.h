#pragma once

namespace Quillon {

// Stored as its integer value ("qln.startingGameState").
enum class GameState : int {
    None = 0,
    MainMenu = 1,
    Gameplay = 2,
    GameOver = 3,
};

// "None", "MainMenu", "Gameplay", "GameOver"; "?" for a value outside the enumeration.
const char* GameStateName(GameState state);

} // namespace Quillon
