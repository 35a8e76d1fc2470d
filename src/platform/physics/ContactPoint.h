#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

class Collider;

// One point of a collision, seen from the collider receiving it: the normal points from the other
// collider towards this one.
class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(glm::vec3 point, glm::vec3 normal, float separation, Collider* thisCollider,
                 Collider* otherCollider)
        : _point(point), _normal(normal), _separation(separation), _thisCollider(thisCollider),
          _otherCollider(otherCollider) {}

    glm::vec3 point() const { return _point; }
    glm::vec3 normal() const { return _normal; }
    float separation() const { return _separation; } // negative while overlapping
    Collider* thisCollider() const { return _thisCollider; }
    Collider* otherCollider() const { return _otherCollider; }

private:
    glm::vec3 _point{0.0f};
    glm::vec3 _normal{0.0f};
    float _separation = 0.0f;
    Collider* _thisCollider = nullptr;
    Collider* _otherCollider = nullptr;
};

} // namespace Quillon
