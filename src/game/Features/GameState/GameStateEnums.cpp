#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "platform/reflect/Reflect.h"

// Designer fields take these by name ("MainMenu") or by number.
QUILLON_REFLECT_ENUM(Quillon::GameState, None, MainMenu, Gameplay, GameOver)
QUILLON_REFLECT_ENUM(Quillon::GameResult, None, Success, Failure)
