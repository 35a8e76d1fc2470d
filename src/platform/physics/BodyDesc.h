#pragma once

namespace Quillon {

// A rigid body's settings. Colliders attached to the body give it its shape.
struct BodyDesc {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
};

} // namespace Quillon
