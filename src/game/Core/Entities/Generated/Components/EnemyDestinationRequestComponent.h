// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct EnemyDestinationRequestComponent final : IComponent {
    glm::vec3 position{};

    void Assign(glm::vec3 newPosition) { position = newPosition; }
};

} // namespace Quillon
