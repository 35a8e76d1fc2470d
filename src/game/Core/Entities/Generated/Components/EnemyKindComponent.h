// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct EnemyKindComponent final : IComponent {
    EnemyType value{};

    void Assign(EnemyType newValue) { value = newValue; }
};

} // namespace Quillon
