// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct BuildingDamageBoxComponent final : IComponent {
    glm::vec3 center{};
    glm::vec3 halfExtents{};

    void Assign(glm::vec3 newCenter, glm::vec3 newHalfExtents) {
        center = newCenter;
        halfExtents = newHalfExtents;
    }
};

} // namespace Quillon
