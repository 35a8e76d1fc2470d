// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/GameState/GameState.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct GameStateComponent final : IComponent {
    GameState current{};
    GameState previous{};

    void Assign(GameState newCurrent, GameState newPrevious) {
        current = newCurrent;
        previous = newPrevious;
    }
};

} // namespace Quillon
