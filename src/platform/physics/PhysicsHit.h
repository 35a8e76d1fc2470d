#pragma once

#include "platform/physics/PhysicsIds.h"

#include <glm/vec3.hpp>

namespace Quillon {

// One collider met by a ray or a sweep.
struct PhysicsHit {
    ColliderId collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace Quillon
