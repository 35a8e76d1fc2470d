#pragma once

#include "game/Features/GameState/GameState.h"

namespace Quillon {

class Contexts;
class MetaContext;

// Whether the Meta GameState is `state`; false before any state is set.
bool IsInGameState(MetaContext& meta, GameState state);

// IsInGameState(Gameplay): most combat rules act only during play.
bool InGameplay(Contexts& contexts);

} // namespace Quillon
