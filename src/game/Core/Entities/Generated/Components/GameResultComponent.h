// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/GameState/GameResult.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct GameResultComponent final : IComponent {
    GameResult value{};

    void Assign(GameResult newValue) { value = newValue; }
};

} // namespace Quillon
