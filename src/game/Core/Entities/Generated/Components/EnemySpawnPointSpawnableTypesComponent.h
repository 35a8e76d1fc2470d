// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

struct EnemySpawnPointSpawnableTypesComponent final : IComponent {
    std::vector<EnemyType> values;

    void Assign(const std::vector<EnemyType>& newValues) { values = newValues; }
};

} // namespace Quillon
