#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

class Collider;
class Rigidbody;
class Transform;

// A collider met by a ray cast or a sphere sweep.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Collider* collider, glm::vec3 point, glm::vec3 normal, float distance)
        : _collider(collider), _point(point), _normal(normal), _distance(distance) {}

    Collider* collider() const { return _collider; }
    glm::vec3 point() const { return _point; }
    glm::vec3 normal() const { return _normal; }
    float distance() const { return _distance; }
    // The collider's rigid body, if it has one.
    Rigidbody* rigidbody() const;
    // The rigid body's transform when the collider has one, else the collider's.
    Transform* transform() const;

private:
    Collider* _collider = nullptr;
    glm::vec3 _point{0.0f};
    glm::vec3 _normal{0.0f};
    float _distance = 0.0f;
};

} // namespace Quillon
