// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class LevelConfig;

struct CurrentLevelComponent final : IComponent {
    int number{};
    const LevelConfig* levelConfig{};

    void Assign(int newNumber, const LevelConfig* newLevelConfig) {
        number = newNumber;
        levelConfig = newLevelConfig;
    }
};

} // namespace Quillon
