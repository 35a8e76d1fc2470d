#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

enum class ColliderShape { Box, Sphere, Capsule };

// Everything a collider is made of, in the collider's own frame. The pose it sits at is given
// separately. Sizes are multiplied by `scale` (the object's world scale), like an engine's colliders.
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f}; // offset of the shape from the collider's origin, before scaling
    glm::vec3 size{1.0f};   // box
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule, caps included
    int direction = 1;      // capsule axis: 0 X, 1 Y, 2 Z
    glm::vec3 scale{1.0f};
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0; // 0..31
};

} // namespace Quillon
