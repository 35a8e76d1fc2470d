// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct AuthoredPositionComponent final : IComponent {
    glm::vec3 value{};

    void Assign(glm::vec3 newValue) { value = newValue; }
};

} // namespace Quillon
