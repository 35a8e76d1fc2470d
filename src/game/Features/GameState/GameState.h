#pragma once

namespace Quillon {

// Stored as its integer value ("qln.startingGameState").
enum class GameState : int {
    None = 0,
    MainMenu = 1,
    Gameplay = 2,
    GameOver = 3,
};

} // namespace Quillon
