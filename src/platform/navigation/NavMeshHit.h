#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

// The result of a point query on the navmesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

} // namespace Quillon
