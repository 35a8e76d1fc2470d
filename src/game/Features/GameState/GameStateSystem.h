#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The game-state systems of the fixed-step tree.
class GameStateSystem final : public InjectableFeature {
public:
    explicit GameStateSystem(Contexts& contexts);
};

} // namespace Quillon
