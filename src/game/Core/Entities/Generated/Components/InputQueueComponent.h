// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Quillon {

struct InputQueueComponent final : IComponent {
    std::vector<glm::vec3> value;
    float timestamp{};

    void Assign(const std::vector<glm::vec3>& newValue, float newTimestamp) {
        value = newValue;
        timestamp = newTimestamp;
    }
};

} // namespace Quillon
