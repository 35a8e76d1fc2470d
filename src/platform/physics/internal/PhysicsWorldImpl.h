#pragma once

#ifndef QUILLON_MODULE_PHYSICS_INTERNAL
#error "physics/internal/PhysicsWorldImpl.h is private to the physics module; use its public headers"
#endif

// Internal to the physics module: included by its .cpp files only.

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/BulletConversions.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillon {

constexpr std::uint32_t kNoSlot = 0xffffffffu;

// Contacts closer than this count as touching, so resting bodies do not flicker in and out.
constexpr float kContactOffset = 0.01f;
constexpr float kDefaultFriction = 0.6f;
constexpr float kMinMass = 1e-7f;

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// What a Bullet object stands for: userIndex2 holds the kind, userIndex the slot.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    ColliderDesc desc;
    Pose pose; // world pose, or relative to the body when attached
    std::uint32_t body = kNoSlot;
    bool moved = false; // a collider without a body that has been moved counts as kinematic
    void* userData = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    glm::vec3 shapeOffset{0.0f}; // scaled centre
    float volume = 0.0f;
    // Own Bullet object: colliders without a body, and triggers on a body (which follow it).
    std::unique_ptr<btRigidBody> object;
    bool objectInWorld = false;
    int childIndex = -1; // a solid collider on a body: its index in the body's compound
    // Scratch of the query that runs now.
    mutable std::uint32_t queryStamp = 0;
    mutable int queryIndex = -1;
};

struct BodyRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    BodyDesc desc;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    bool inWorld = false;
    std::vector<std::uint32_t> colliders; // every attached collider
    std::vector<std::uint32_t> children;  // compound child index -> collider slot
    glm::vec3 centerOfMass{0.0f};         // in the body's frame
    std::uint32_t layerBits = 0;          // layers of its solid colliders
    std::uint32_t collidesWith = 0;       // layers those collide with
    glm::vec3 stepStartVelocity{0.0f};
};

struct SphereProbe;
struct BoxProbe;

// What the pair filter and the queries need to know of a Bullet object.
struct ObjectFilter {
    std::uint32_t layerBits = 0;
    std::uint32_t collidesWith = 0;
    Motion motion = Motion::Static;
    bool trigger = false;
    std::uint32_t body = kNoSlot;
};

// A pair touching during a step; colliders a < b by slot.
struct PairEntry {
    std::uint64_t key = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t generationA = 0;
    std::uint32_t generationB = 0;
    bool trigger = false;
    ContactPair data; // as seen from a
};

inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b, bool trigger) {
    return (static_cast<std::uint64_t>(a) << 33) | (static_cast<std::uint64_t>(b) << 1) | (trigger ? 1u : 0u);
}

struct PairEvent {
    ContactPhase phase;
    PairEntry entry;
};

// Everything behind a PhysicsWorld: our records of colliders and bodies, and the Bullet world they
// are mirrored into.
struct PhysicsWorld::Impl {
    // Lets Bullet test only the pairs our layers and motions allow.
    class PairFilter final : public btOverlapFilterCallback {
    public:
        explicit PairFilter(const Impl& impl) : _impl(impl) {}
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    private:
        const Impl& _impl;
    };

    Impl();
    ~Impl();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    PairFilter pairFilter{*this};
    btSphereShape placeholderShape{0.05f}; // shape of a body without solid colliders

    std::vector<ColliderRecord> colliders;
    std::vector<std::uint32_t> freeColliders;
    std::vector<BodyRecord> bodies;
    std::vector<std::uint32_t> freeBodies;
    int liveColliders = 0;
    int liveBodies = 0;

    std::uint32_t collisionMatrix[kLayerCount];
    bool matrixChanged = false;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Layers 0, 1, 2, 4 and 5 carry their usual built-in names.
    std::array<std::string, kLayerCount> layerNames{"Default", "TransparentFX", "Ignore Raycast",
                                                    "",        "Water",         "UI"};
    ContactListener* listener = nullptr;
    bool stepping = false;

    std::vector<PairEntry> previousPairs;
    // This step's pairs: trigger pairs as the near callback measures them, then the manifolds'.
    std::vector<PairEntry> currentPairs;
    std::vector<PairEvent> events;

    // Objects moved since the broadphase last saw them (userIndex3 set). Their bounds are
    // refreshed once, by the next query or step, however often they move in between.
    mutable std::vector<btCollisionObject*> movedObjects;

    // Query scratch.
    mutable std::uint32_t queryStamp = 0;
    mutable std::vector<PhysicsHit> sweepHits;
    mutable std::vector<std::uint32_t> startOverlaps;

    // Lookups: the live record of a handle; stale and empty handles find nothing.
    ColliderRecord* FindCollider(ColliderId id);
    const ColliderRecord* FindCollider(ColliderId id) const;
    BodyRecord* FindBody(BodyId id);
    const BodyRecord* FindBody(BodyId id) const;
    // Runs `change` on the live record; a stale or empty handle is ignored.
    template <class Change>
    void WithBody(BodyId id, Change&& change);
    template <class Change>
    void WithCollider(ColliderId id, Change&& change);
    // What `read` says of the live record, or `fallback` for a stale or empty handle.
    template <class Read, class Result = std::invoke_result_t<Read, const BodyRecord&>>
    Result WithBody(BodyId id, const std::remove_cvref_t<Result>& fallback, Read&& read) const;
    template <class Read, class Result = std::invoke_result_t<Read, const ColliderRecord&>>
    Result WithCollider(ColliderId id, const std::remove_cvref_t<Result>& fallback, Read&& read) const;
    ColliderId IdOf(std::uint32_t slot) const { return ColliderId{slot, colliders[slot].generation}; }
    BodyId BodyIdOf(std::uint32_t slot) const {
        return slot == kNoSlot ? BodyId{} : BodyId{slot, bodies[slot].generation};
    }

    // Children of a compound body may sit on different layers; Bullet filters whole objects, so the
    // layer matrix is applied again to each pair of child shapes.
    static bool ChildShapesMayCollide(const btCollisionShape* shape0, const btCollisionShape* shape1);

    // State.
    Motion MotionOf(const ColliderRecord& collider) const;
    bool LayersCollide(int layer1, int layer2) const;
    ObjectFilter FilterOf(const btCollisionObject* object) const;
    bool PairAllowed(const ObjectFilter& a, const ObjectFilter& b) const;
    std::uint32_t ColliderOf(const btCollisionObject* object, int childIndex) const;
    bool IsTriggerObject(const btCollisionObject* object) const;
    bool ColliderActive(const ColliderRecord& collider) const;

    // Poses.
    Pose BodyPose(const BodyRecord& body) const;
    btTransform BodyWorldTransform(const BodyRecord& body, const Pose& pose) const;
    Pose ColliderWorldPose(const ColliderRecord& collider) const;
    btTransform ShapeWorldTransform(const ColliderRecord& collider) const;
    // The point of the collider's shape nearest to `point` (itself when inside).
    glm::vec3 ClosestPoint(const ColliderRecord& collider, glm::vec3 point) const;

    // Keeping Bullet in step with the records.
    void BuildShape(std::uint32_t slot);
    void RefreshColliderObject(std::uint32_t slot);
    void RemoveColliderObject(ColliderRecord& collider);
    void RebuildBody(std::uint32_t bodySlot);
    void ApplyBodyMotion(BodyRecord& body);
    void AddBodyToWorld(BodyRecord& body);
    void RemoveBodyFromWorld(BodyRecord& body);
    void PlaceAttachedTriggers(const BodyRecord& body);
    void MarkMoved(btCollisionObject* object);
    void ForgetMoved(btCollisionObject* object);
    // The step refreshes the bounds of active objects itself; queries need all of them.
    void RefreshMovedBounds(bool activeOnesToo) const;
    void RefreshAllPairs();
    void ForgetPairsOf(std::uint32_t slot);
    // Room for about as many pairs as colliders, made while colliders are added so a step does not
    // grow the pair lists.
    void ReservePairs();

    // Stepping.
    // Bullet's narrowphase entry: trigger pairs get an exact yes/no instead of contact points.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    // Whether it measured the pair itself (false: Bullet's algorithms must).
    bool MeasureTriggerPair(const btCollisionObject* object0, const btCollisionObject* object1);
    PairEntry MakePairEntry(std::uint32_t a, std::uint32_t b, bool trigger) const;
    void GatherPairs();
    void DiffPairs();
    void DeliverEvents();

    // Queries.
    struct QueryFilter;
    struct OverlapGather;
    class ClosestRayCallback;
    class SweepCallback;
    template <class Probe, class Visit>
    class OverlapCallback;
    bool AcceptsCollider(std::uint32_t slot, int layerMask, bool hitTriggers) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    std::uint32_t NextQueryStamp() const;
    // Visits each accepted collider overlapping the probe once; candidates come from the broadphase.
    template <class Probe, class Visit>
    void ForEachOverlap(const Probe& probe, const btVector3& aabbMin, const btVector3& aabbMax, int layerMask,
                        bool hitTriggers, Visit&& visit) const;
    void ForEachSphereOverlap(glm::vec3 centre, float radius, int layerMask, bool hitTriggers,
                              const std::function<void(std::uint32_t)>& visit) const;
    bool Overlaps(const SphereProbe& probe, const ColliderRecord& collider) const;
    bool Overlaps(const BoxProbe& probe, const ColliderRecord& collider) const;
};

template <class Change>
void PhysicsWorld::Impl::WithBody(BodyId id, Change&& change) {
    if (BodyRecord* body = FindBody(id)) {
        change(*body);
    }
}

template <class Change>
void PhysicsWorld::Impl::WithCollider(ColliderId id, Change&& change) {
    if (ColliderRecord* collider = FindCollider(id)) {
        change(*collider);
    }
}

template <class Read, class Result>
Result PhysicsWorld::Impl::WithBody(BodyId id, const std::remove_cvref_t<Result>& fallback,
                                    Read&& read) const {
    const BodyRecord* body = FindBody(id);
    return body ? read(*body) : fallback;
}

template <class Read, class Result>
Result PhysicsWorld::Impl::WithCollider(ColliderId id, const std::remove_cvref_t<Result>& fallback,
                                        Read&& read) const {
    const ColliderRecord* collider = FindCollider(id);
    return collider ? read(*collider) : fallback;
}

} // namespace Quillon
