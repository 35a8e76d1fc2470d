#pragma once

#include "platform/physics/BodyDesc.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/PhysicsHit.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Pose.h"
#include "platform/physics/QueryTriggerInteraction.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Quillon {

// A 3D physics world: colliders (box, sphere, capsule; solid or trigger) on 32 layers, rigid bodies,
// contact reports and queries. It advances only when Simulate is called.
//
// A collider without a body is static until it is first moved; from then on it counts as
// kinematic. Colliders attached to a body move with it; a body's solid colliders form its shape.
// Contacts are reported as engines do: a pair with a trigger needs at least one side that is not
// static, a solid pair needs at least one dynamic body. Colliders of one body never meet each other.
//
// Handles of destroyed objects are ignored by setters and give defaults from getters.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Settings.
    glm::vec3 gravity() const;
    void gravity(glm::vec3 value);
    bool queriesHitTriggers() const;
    void queriesHitTriggers(bool value);
    // Layers collide with every layer until told otherwise. Takes effect at the next step.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Layer names: 0, 1, 2, 4 and 5 carry their usual built-in names; the project names the others.
    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer or one out of range.
    std::string LayerToName(int layer) const;
    // Names (or, with an empty name, unnames) a layer. Throws std::out_of_range outside 0..31.
    void SetLayerName(int layer, std::string name);
    // Not owned; null to stop listening.
    void SetContactListener(ContactListener* listener);

    // Bodies.
    BodyId CreateBody(const BodyDesc& desc, const Pose& pose);
    // Its colliders stay where they are, as colliders without a body.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    const BodyDesc& GetBodyDesc(BodyId body) const;
    Pose BodyPose(BodyId body) const;
    // Places the body at once (a teleport: velocities are kept).
    void SetBodyPose(BodyId body, const Pose& pose);
    void SetBodyMass(BodyId body, float mass);
    void SetBodyKinematic(BodyId body, bool isKinematic);
    void SetBodyUseGravity(BodyId body, bool useGravity);
    void SetBodyDamping(BodyId body, float drag, float angularDrag);
    glm::vec3 BodyVelocity(BodyId body) const;
    void SetBodyVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 BodyAngularVelocity(BodyId body) const; // radians per second
    void SetBodyAngularVelocity(BodyId body, glm::vec3 angularVelocity);
    // World-space centre of mass.
    glm::vec3 BodyWorldCenterOfMass(BodyId body) const;
    bool BodyIsSleeping(BodyId body) const;
    void WakeUpBody(BodyId body);
    // Forces do nothing to kinematic bodies.
    void AddForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, glm::vec3 force, glm::vec3 position,
                            ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, applied at the point of the body's colliders nearest to it,
    // falling off linearly to nothing at `explosionRadius` (a radius of 0 pushes at full force at any
    // distance). `upwardsModifier` lowers the apparent centre, lifting what it throws.
    void AddExplosionForce(BodyId body, float explosionForce, glm::vec3 explosionPosition,
                           float explosionRadius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Colliders. `pose` is the collider's world pose, or its pose relative to `body` when attached.
    ColliderId CreateCollider(const ColliderDesc& desc, const Pose& pose, BodyId body = {});
    // Pairs it was part of end without an Exit.
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    const ColliderDesc& GetColliderDesc(ColliderId collider) const;
    // Applies every change of shape, trigger flag, layer and enabled state at once.
    void UpdateCollider(ColliderId collider, const ColliderDesc& desc);
    void SetColliderEnabled(ColliderId collider, bool enabled);
    void SetColliderTrigger(ColliderId collider, bool isTrigger);
    void SetColliderLayer(ColliderId collider, int layer);
    BodyId ColliderBody(ColliderId collider) const;
    // World pose, or pose relative to the body when attached. Moving a collider without a body makes
    // it kinematic.
    void SetColliderPose(ColliderId collider, const Pose& pose);
    Pose ColliderPose(ColliderId collider) const;
    Pose ColliderWorldPose(ColliderId collider) const;
    // Moves the collider onto `body` (pose relative to it) or, with no body, off its body (world pose).
    void SetColliderBody(ColliderId collider, BodyId body, const Pose& pose);
    // World bounds of the shape; empty (zero size at the collider's position) while disabled.
    Bounds ColliderBounds(ColliderId collider) const;
    // The point of the shape nearest to `position`; `position` itself when inside.
    glm::vec3 ColliderClosestPoint(ColliderId collider, glm::vec3 position) const;
    void* ColliderUserData(ColliderId collider) const;
    void SetColliderUserData(ColliderId collider, void* userData);

    // One step of `deltaTime` seconds; contacts are reported before it returns. Not re-entrant.
    void Simulate(float deltaTime);

    // Queries. Directions need not be unit length; a zero direction hits nothing.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, PhysicsHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // The nearest collider the sphere sweeps into; colliders it overlaps at the start are not reported.
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, PhysicsHit& hit,
                    float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every collider along the sweep, once each, nearest first; a full buffer keeps the nearest.
    // Colliders overlapping the start come first, with distance 0, point zero and the normal against
    // the sweep. Returns the count written.
    int SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction, std::span<PhysicsHit> results,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders touching or inside an oriented box, once each, in the order found; a full buffer
    // keeps the first ones found.
    int OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                           glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<ColliderId> results,
                              int layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    int colliderCount() const;
    int bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Quillon
