// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/IComponent.h"

#include <glm/vec2.hpp>

namespace Quillon {

struct SpanwableEnemyTypeComponent final : IComponent {
    EnemyType type{};
    float initialSpawnDelay{};
    glm::ivec2 countRange{};
    glm::vec2 intervalRange{};

    void Assign(EnemyType newType, float newInitialSpawnDelay, glm::ivec2 newCountRange,
                glm::vec2 newIntervalRange) {
        type = newType;
        initialSpawnDelay = newInitialSpawnDelay;
        countRange = newCountRange;
        intervalRange = newIntervalRange;
    }
};

} // namespace Quillon
