/*
 * Registers the game state and result enumerations for reflection and turns their values into
 * names.
 */
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "platform/reflect/Reflect.h"

// Designer fields take these by name ("MainMenu") or by number.
QUILLON_REFLECT_ENUM(Quillon::GameState, None, MainMenu, Gameplay, GameOver)
QUILLON_REFLECT_ENUM(Quillon::GameResult, None, Success, Failure)

namespace Quillon {

const char* GameStateName(GameState state) {
    // There is no default case, so compilers can warn about an enumerator without a name. A value
    // cast from an integer, such as 7, matches nothing and falls through to "?".
    switch (state) {
    case GameState::None:
        return "None";
    case GameState::MainMenu:
        return "MainMenu";
    case GameState::Gameplay:
        return "Gameplay";
    case GameState::GameOver:
        return "GameOver";
    }
    return "?";
}

const char* GameResultName(GameResult result) {
    switch (result) {
    case GameResult::None:
        return "None";
    case GameResult::Success:
        return "Success";
    case GameResult::Failure:
        return "Failure";
    }
    return "?";
}

} // namespace Quillon
