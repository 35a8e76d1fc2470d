#pragma once

#include "platform/physics/ContactPoint.h"

#include <glm/vec3.hpp>

#include <array>
#include <span>

namespace Quillon {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// The report a behaviour receives for a physical collision, seen from its side: collider() is the
// other collider. A plain value: it may be kept after the callback (its pointers are not owned).
struct Collision {
    static constexpr int kMaxContacts = 4;

    Collision() = default;
    Collision(Collider* collider, Rigidbody* rigidbody, glm::vec3 relativeVelocity, glm::vec3 impulse)
        : _collider(collider), _rigidbody(rigidbody), _relativeVelocity(relativeVelocity), _impulse(impulse) {
    }

    Collider* collider() const { return _collider; }
    // The other collider's rigid body, if it has one.
    Rigidbody* rigidbody() const { return _rigidbody; }
    SceneObject* sceneObject() const;
    Transform* transform() const;
    // The other's velocity relative to this one, when the step began.
    glm::vec3 relativeVelocity() const { return _relativeVelocity; }
    // The impulse the step applied to this side to resolve the contact.
    glm::vec3 impulse() const { return _impulse; }
    // None for an Exit.
    int contactCount() const { return _contactCount; }
    const ContactPoint& GetContact(int index) const { return _contacts.at(static_cast<std::size_t>(index)); }
    std::span<const ContactPoint> contacts() const {
        return std::span<const ContactPoint>(_contacts.data(), static_cast<std::size_t>(_contactCount));
    }

    void AddContact(const ContactPoint& contact) {
        if (_contactCount < kMaxContacts) {
            _contacts[static_cast<std::size_t>(_contactCount++)] = contact;
        }
    }

private:
    Collider* _collider = nullptr;
    Rigidbody* _rigidbody = nullptr;
    glm::vec3 _relativeVelocity{0.0f};
    glm::vec3 _impulse{0.0f};
    std::array<ContactPoint, kMaxContacts> _contacts{};
    int _contactCount = 0;
};

} // namespace Quillon
