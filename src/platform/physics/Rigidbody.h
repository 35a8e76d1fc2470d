#pragma once

#include "platform/physics/ForceMode.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Quillon {

class Collider;

// Makes its object a rigid body: the colliders on it and below (up to another Rigidbody) are its
// shape. A dynamic body moves under gravity, forces and contacts, and its transform follows it
// after each step; a kinematic one follows its transform. Values read while the body is not in the
// world (its object inactive) are defaults.
class Rigidbody final : public Behaviour {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void mass(float value);
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void useGravity(bool value);
    float drag() const { return _drag; }
    void drag(float value);
    float angularDrag() const { return _angularDrag; }
    void angularDrag(float value);

    glm::vec3 velocity() const;
    void velocity(glm::vec3 value);
    glm::vec3 angularVelocity() const; // radians per second
    void angularVelocity(glm::vec3 value);
    // The body's pose; setting it moves the body and its transform at once.
    glm::vec3 position() const;
    void position(glm::vec3 value);
    glm::quat rotation() const;
    void rotation(glm::quat value);
    glm::vec3 worldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `explosionPosition`, at full force there and none at `explosionRadius`
    // (0: full force at any distance), applied at its colliders' point nearest to the blast.
    void AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    BodyId bodyId() const { return _bodyId; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Designer fields.
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;

private:
    friend class PhysicsScene;

    BodyId _bodyId;
    int _registryIndex = -1;
    Pose _syncedPose;
    std::vector<Collider*> _attached; // colliders that belong to it, enabled or not
};

} // namespace Quillon
