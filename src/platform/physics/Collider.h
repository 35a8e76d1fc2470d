#pragma once

#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Quillon {

class Rigidbody;

// A physics shape on a scene object: solid or a trigger, on its object's layer, sized by its
// object's scale. It takes part in physics while it is enabled and its object active; it belongs to
// the nearest Rigidbody on its object or above, otherwise it is static until its object moves.
// Contacts reach every behaviour of its object (and of its rigid body's object).
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value);
    glm::vec3 center() const { return _center; }
    void center(glm::vec3 value);
    // World bounds; empty while the collider is not in the world.
    Bounds bounds() const;
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    // The point of the collider nearest to `position` (itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 position) const;
    // Its handle in the physics world; invalid while it has never been enabled.
    ColliderId colliderId() const { return _colliderId; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Designer fields.
    bool _isTrigger = false;
    glm::vec3 _center{0.0f};

protected:
    // Fills the shape and its dimensions; the rest of the description comes from the base.
    virtual void DescribeShape(ColliderDesc& desc) const = 0;
    // Call after a change of a shape field so the world sees it at once.
    void ShapeChanged();

private:
    friend class PhysicsScene;

    ColliderId _colliderId;
    Rigidbody* _rigidbody = nullptr;
    int _registryIndex = -1;
    Pose _syncedPose;
    glm::vec3 _syncedScale{1.0f};
    int _syncedLayer = 0;
    std::uint32_t _epoch = 0; // of the world that handle belongs to
};

} // namespace Quillon
