// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec2.hpp>

namespace Quillon {

struct SwipeComponent final : IComponent {
    glm::vec2 direction{};

    void Assign(glm::vec2 newDirection) { direction = newDirection; }
};

} // namespace Quillon
