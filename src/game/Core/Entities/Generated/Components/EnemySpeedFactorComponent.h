// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

struct EnemySpeedFactorComponent final : IComponent {
    float value{};

    void Assign(float newValue) { value = newValue; }
};

} // namespace Quillon
