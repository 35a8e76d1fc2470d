#pragma once

#ifndef QUILLON_MODULE_PHYSICS_INTERNAL
#error "physics/internal/PhysicsScene.h is private to the physics module; use its public headers"
#endif

// Internal to the physics module: the one world behind Physics, and the colliders and rigid bodies
// of the loaded scenes in it.

#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Quillon {

class Behaviour;
class Collider;
class Rigidbody;
struct Collision;

class PhysicsScene final : public ContactListener {
public:
    static PhysicsScene& instance();
    // False once the instance is gone (static destruction at exit): behaviours destroyed later
    // must not reach it.
    static bool isAlive();

    PhysicsScene();
    ~PhysicsScene() override;

    PhysicsWorld& world() { return *_world; }
    bool autoSimulation = false;

    // Behaviour lifecycle.
    void EnableCollider(Collider& collider);
    void DisableCollider(Collider& collider);
    void DestroyCollider(Collider& collider);
    void EnableBody(Rigidbody& body);
    void DisableBody(Rigidbody& body);
    // Pushes a collider's fields to the world now.
    void PushShape(Collider& collider);
    // Places a body and its transform at once.
    void PlaceBody(Rigidbody& body, const Pose& pose);

    // Moved transforms, scales and layers into the world.
    void SyncTransforms();
    void Simulate(float deltaTime);
    // A fresh world with default settings; every enabled collider and body is put into it again.
    void Reset();

    Collider* ColliderOf(ColliderId id) const;
    // Whether the collider's handle belongs to the current world and is alive in it.
    bool InWorld(const Collider& collider) const;
    std::uint32_t epoch() const { return _epoch; }

    // ContactListener
    void OnStepped() override;
    void OnTriggerContact(ContactPhase phase, const ContactPair& pair) override;
    void OnCollisionContact(ContactPhase phase, const ContactPair& pair) override;

private:
    ColliderDesc Describe(const Collider& collider) const;
    Rigidbody* NearestRigidbody(const Collider& collider) const;
    Pose PoseFor(const Collider& collider) const;
    void AttachColliders(Rigidbody& body);
    void AddToWorld(Collider& collider);
    void AddToWorld(Rigidbody& body);
    template <class Call>
    void Deliver(Collider& receiver, const char* what, Call call);
    static bool WantsStay(const Collider& receiver);
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item);

    std::unique_ptr<PhysicsWorld> _world;
    std::vector<Collider*> _colliders; // enabled, in the world
    std::vector<Rigidbody*> _bodies;   // enabled, in the world
    std::uint32_t _epoch = 1;
    // Reused by Deliver, so a contact report allocates nothing; a nested report gets its own.
    std::vector<std::pair<Behaviour*, std::weak_ptr<char>>> _receivers;
    bool _delivering = false;
};

} // namespace Quillon
