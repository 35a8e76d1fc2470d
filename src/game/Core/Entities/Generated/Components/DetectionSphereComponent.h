// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct DetectionSphereComponent final : IComponent {
    glm::vec3 center{};
    float radius{};

    void Assign(glm::vec3 newCenter, float newRadius) {
        center = newCenter;
        radius = newRadius;
    }
};

} // namespace Quillon
