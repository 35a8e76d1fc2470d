// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

struct DeployedEnemyCountComponent final : IComponent {
    int value{};

    void Assign(int newValue) { value = newValue; }
};

} // namespace Quillon
