/*
 * Describes a box by its centre and half sizes, from which the corners and full size are computed
 * on each call.
 */
#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    // Faces count as inside, so a box with zero extents still contains its centre.
    bool Contains(glm::vec3 point) const {
        glm::vec3 lo = min(), hi = max();
        return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
               point.z <= hi.z;
    }
};

} // namespace Quillon
