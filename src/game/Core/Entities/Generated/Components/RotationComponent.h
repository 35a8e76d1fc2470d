// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <glm/ext/quaternion_float.hpp>

namespace Quillon {

struct RotationComponent final : IComponent {
    glm::quat value{};

    void Assign(glm::quat newValue) { value = newValue; }
};

} // namespace Quillon
