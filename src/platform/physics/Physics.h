#pragma once

#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <span>

namespace Quillon {

class Collider;
class PhysicsWorld;

// The 3D physics of the loaded scenes: every enabled collider and rigid body is in one world.
// Nothing steps it but Simulate (autoSimulation stays a setting for whoever drives the loop).
// Simulate first syncs moved transforms into the world; queries see the world as of the last sync.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics() = delete;

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // The nearest collider the sphere sweeps into; what it overlaps at the start is not reported.
    static bool
    SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hitInfo,
               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider along the sweep, nearest first (what it overlaps at the start first, at distance
    // 0); a full buffer keeps the nearest. Returns the count written.
    static int
    SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                       float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the oriented box, in the order found; a full buffer keeps the first.
    static int
    OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                       glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), int layerMask = kAllLayers,
                       QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(
        glm::vec3 position, float radius, std::span<Collider*> results, int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // One step: moved transforms into the world, the step, dynamic bodies back into their
    // transforms, then every contact of the step to the behaviours involved.
    static void Simulate(float deltaTime);
    static void SyncTransforms();
    static bool autoSimulation();
    static void autoSimulation(bool value);

    static glm::vec3 gravity();
    static void gravity(glm::vec3 value);
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The world itself, for engine code and tests.
    static PhysicsWorld& world();
    // A fresh world with default settings (gravity, layer matrix, layer names, triggers); the enabled
    // colliders and bodies of the loaded scenes are put into it again.
    static void Reset();
};

} // namespace Quillon
