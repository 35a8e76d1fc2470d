#pragma once

#include "platform/physics/PhysicsIds.h"

#include <glm/vec3.hpp>

#include <array>

namespace Quillon {

enum class ContactPhase { Enter, Stay, Exit };

// One point where two colliders touch. The normal points from the second collider of the pair
// towards the first.
struct PairContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f; // negative while the shapes overlap
};

// Two colliders touching during a step, seen from collider0. A trigger pair carries no contact points.
struct ContactPair {
    static constexpr int kMaxContacts = 4;

    ColliderId collider0;
    ColliderId collider1;
    BodyId body0; // the body collider0 belongs to, if any
    BodyId body1;
    bool isTrigger = false;
    glm::vec3 relativeVelocity{0.0f}; // velocity of body0 relative to body1 at the start of the step
    glm::vec3 impulse{0.0f};          // total impulse the step applied to collider0
    std::array<PairContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;

    // The same pair seen from collider1.
    ContactPair flipped() const {
        ContactPair flipped = *this;
        flipped.collider0 = collider1;
        flipped.collider1 = collider0;
        flipped.body0 = body1;
        flipped.body1 = body0;
        flipped.relativeVelocity = -relativeVelocity;
        flipped.impulse = -impulse;
        for (int i = 0; i < contactCount; ++i) {
            flipped.contacts[i].normal = -contacts[i].normal;
        }
        return flipped;
    }
};

} // namespace Quillon
