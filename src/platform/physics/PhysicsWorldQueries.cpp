// Ray casts, sphere sweeps and overlaps into caller buffers.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Quillon {

// What an overlap query covers.
struct SphereProbe {
    glm::vec3 centre;
    float radius;
};

// The box is held in two forms: `half` with `transform` serves the closed-form tests against
// spheres and boxes, `shape` serves GJK and the broadphase bounds. Both must describe the same
// box, and `transform` must be a pure rotation plus translation.
struct BoxProbe {
    btTransform transform;
    glm::vec3 half;
    btBoxShape shape; // without margin: GJK then measures the exact box
};

namespace {

// Bullet works in floats; an unbounded query ends this far away.
constexpr float kMaxQueryDistance = 1.0e6f;

// NaN becomes 0 and infinity becomes 1.0e6. Negative values pass through unchanged, so callers
// still have to test for `maxDistance > 0` afterwards.
float ClampDistance(float maxDistance) {
    return std::isnan(maxDistance) ? 0.0f : std::min(maxDistance, kMaxQueryDistance);
}

// Normalizes in place and returns false for a zero, NaN or infinite vector, which is then left as
// it was.
bool NormalizeDirection(glm::vec3& direction) {
    float length = glm::length(direction);
    // Written as a negated `>` so that a NaN length, which fails every comparison, is rejected
    // too.
    if (!(length > 1e-12f) || !std::isfinite(length)) {
        return false;
    }
    direction /= length;
    return true;
}

// The child a hit belongs to, for compound bodies (Bullet puts it in the triangle index).
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound child Bullet sets the shape part to -1 and stores the child index as the
    // triangle index. A plain object brings no shape info, which gives -1 here.
    return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

} // namespace

// Coarse test on a whole collision object, run before any shape is tested. An object that passes
// may hold several colliders with different layers, so callbacks still check the collider they end
// up with through AcceptsCollider. It refers to the Impl and must not outlive it.
struct PhysicsWorld::Impl::QueryFilter {
    const Impl& impl;
    int layerMask;
    bool hitTriggers;

    bool NeedsObject(const btBroadphaseProxy* proxy) const {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        ObjectFilter filter = impl.FilterOf(object);
        // The mask is compared as unsigned bits, so a mask of -1 selects all 32 layers.
        if ((filter.layerBits & static_cast<std::uint32_t>(layerMask)) == 0) {
            return false;
        }
        return hitTriggers || !filter.trigger;
    }
};

// Keeps the nearest accepted hit. `collider` stays kNoSlot until a hit is accepted, which is how
// Raycast recognises a miss.
class PhysicsWorld::Impl::ClosestRayCallback final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRayCallback(const QueryFilter& filter) : _filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.NeedsObject(proxy); }

    // Bullet uses m_closestHitFraction to discard anything farther along the ray. Returning it
    // unchanged for a rejected collider lets the ray pass through to whatever lies behind.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        std::uint32_t slot =
            _filter.impl.ColliderOf(result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
        // The kNoSlot check must come first because AcceptsCollider indexes the collider array
        // with the slot. With `>=`, a second hit at an equal fraction is dropped: after 0.4 is
        // stored, another 0.4 changes nothing.
        if (slot == kNoSlot || !_filter.impl.AcceptsCollider(slot, _filter.layerMask, _filter.hitTriggers) ||
            result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = slot;
        // A normal given in object space is only rotated into the world; being a direction, it
        // must not pick up the object's translation.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    std::uint32_t collider = kNoSlot;
    btVector3 normal{0, 0, 0};

private:
    QueryFilter _filter;
};

// Records every collider the sweep meets, once, at its nearest hit. With `closestOnly` it narrows
// the sweep to the nearest hit as it goes. Colliders stamped as overlapping the start are skipped.
class PhysicsWorld::Impl::SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    // `hits` is written through a reference and must be empty at the start. Its elements must not
    // be reordered during the sweep, because collider records store indices into it.
    SweepCallback(const QueryFilter& filter, std::uint32_t startStamp, std::uint32_t hitStamp,
                  bool closestOnly, std::vector<PhysicsHit>& hits)
        : _filter(filter), _startStamp(startStamp), _hitStamp(hitStamp), _closestOnly(closestOnly),
          _hits(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.NeedsObject(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const Impl& impl = _filter.impl;
        std::uint32_t slot =
            impl.ColliderOf(result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
        if (slot == kNoSlot || !impl.AcceptsCollider(slot, _filter.layerMask, _filter.hitTriggers)) {
            return m_closestHitFraction;
        }
        const ColliderRecord& collider = impl.colliders[slot];
        // Checked before anything is stamped, so a collider overlapping the start keeps its start
        // stamp and is skipped again if the sweep reports it several times.
        if (collider.queryStamp == _startStamp) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        PhysicsHit hit;
        hit.collider = impl.IdOf(slot);
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = glm::normalize(ToGlm(normal));
        hit.distance = result.m_hitFraction; // turned into a distance by the caller
        // The hit stamp means this collider already has an entry, and queryIndex says where. If it
        // was first met at 0.6 and is met again at 0.3, the entry is overwritten; a later 0.5 is
        // ignored.
        if (collider.queryStamp == _hitStamp) {
            PhysicsHit& earlier = _hits[static_cast<std::size_t>(collider.queryIndex)];
            if (hit.distance < earlier.distance) {
                earlier = hit;
            }
        } else {
            collider.queryStamp = _hitStamp;
            // Must be read before the push, while the size still equals the index the new hit will
            // get.
            collider.queryIndex = static_cast<int>(_hits.size());
            _hits.push_back(hit);
        }
        // Narrowing the sweep does not remove farther hits already stored. After hits at 0.7 and
        // then 0.4 on two colliders, both are in the list, so the caller still has to pick the
        // smallest.
        if (_closestOnly && result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
        }
        // Leaving the fraction as it is keeps the sweep going past this hit.
        return m_closestHitFraction;
    }

private:
    QueryFilter _filter;
    std::uint32_t _startStamp;
    std::uint32_t _hitStamp;
    bool _closestOnly;
    std::vector<PhysicsHit>& _hits;
};

namespace {

// Separating-axis test of two oriented boxes; touching counts as overlapping.
bool BoxesOverlap(const btTransform& boxA, glm::vec3 a, const btTransform& boxB, glm::vec3 b) {
    const btMatrix3x3& basisA = boxA.getBasis();
    // Element [i][j] is the dot product of A's axis i and B's axis j, so column j is B's axis j
    // seen from A. Working in A's frame turns A's own axes into plain coordinates.
    btMatrix3x3 rotation = basisA.transposeTimes(boxB.getBasis()); // B's axes in A's frame
    btVector3 offset = basisA.transpose() * (boxB.getOrigin() - boxA.getOrigin());
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = rotation[i][j];
            // For near-parallel edges both sides of the cross-axis test shrink towards zero, and
            // rounding alone could then report a gap. The padding tips such cases towards
            // overlapping.
            absR[i][j] = std::abs(r[i][j]) + 1e-6f; // parallel edges make a zero cross product
        }
    }
    float t[3] = {offset.x(), offset.y(), offset.z()};
    for (int i = 0; i < 3; ++i) {
        // A's three face axes. For two aligned boxes with half extents of 1, centres 2 apart give
        // 2 > 2.000003, which is false, so they touch; centres 3 apart are separated.
        if (std::abs(t[i]) > a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        // B's three face axes: the centre offset is projected onto column j, and A's extents are
        // projected the same way.
        float projected = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(projected) > a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j]) {
            return false;
        }
    }
    // The nine axes A_i x B_j.
    for (int i = 0; i < 3; ++i) {
        // The two other axes of A. Axis i is perpendicular to its own cross product, so that
        // extent adds nothing to the reach; for i = 2 the pair is 0 and 1.
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            // The left side is the offset dotted with A_i x B_j. That axis is not unit length, but
            // both sides carry the same scale, so the comparison holds without normalizing.
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) {
                return false;
            }
        }
    }
    // None of the 15 candidate axes separates the boxes, which for two convex boxes means they
    // overlap.
    return true;
}

} // namespace

bool PhysicsWorld::Impl::Overlaps(const SphereProbe& probe, const ColliderRecord& collider) const {
    glm::vec3 offset = ClosestPoint(collider, probe.centre) - probe.centre;
    // Compares squares to avoid a root; `<=` makes a sphere that just touches count as
    // overlapping.
    return glm::dot(offset, offset) <= probe.radius * probe.radius;
}

// Picks the test by `desc.shape` and casts `collider.shape` without a check, so the two must
// agree.
bool PhysicsWorld::Impl::Overlaps(const BoxProbe& probe, const ColliderRecord& collider) const {
    btTransform transform = ShapeWorldTransform(collider);
    switch (collider.desc.shape) {
    case ColliderShape::Sphere: {
        glm::vec3 local = ToGlm(probe.transform.invXform(transform.getOrigin()));
        // Clamping the sphere's centre in the box's frame gives the nearest point of the box. With
        // half extents of 1 and a centre at (3, 0, 0), the offset has length 2, so a radius of 2
        // touches. A centre inside the box gives a zero offset.
        glm::vec3 offset = glm::clamp(local, -probe.half, probe.half) - local;
        float radius = static_cast<const btSphereShape&>(*collider.shape).getRadius();
        return glm::dot(offset, offset) <= radius * radius;
    }
    case ColliderShape::Box:
        // Bullet stores a box's extents shrunk by its margin; adding the margin back gives the
        // full size.
        return BoxesOverlap(
            probe.transform, probe.half, transform,
            ToGlm(static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin()));
    case ColliderShape::Capsule: {
        // The capsule's core is its segment and its margin its radius.
        const auto& capsule = static_cast<const btConvexShape&>(*collider.shape);
        btGjkEpaSolver2::sResults results;
        // Distance ignores margins, so it measures from the box to the capsule's segment. A
        // segment 0.3 away from the box overlaps when the radius is 0.5. The centre difference is
        // only a starting guess for the search.
        if (!btGjkEpaSolver2::Distance(&probe.shape, probe.transform, &capsule, transform,
                                       transform.getOrigin() - probe.transform.getOrigin(), results)) {
            return true; // inside, or so close GJK cannot tell
        }
        return results.distance <= capsule.getMargin();
    }
    }
    return false;
}

// Turns each object the broadphase finds into its colliders, tests them one by one and passes the
// overlapping slots to the visitor. Probe and visitor are held by reference, so both must outlive
// the broadphase call.
template <class Probe, class Visit>
class PhysicsWorld::Impl::OverlapCallback final : public btBroadphaseAabbCallback {
public:
    OverlapCallback(const QueryFilter& filter, const Probe& probe, Visit& visit)
        : _filter(filter), _probe(probe), _visit(visit) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!_filter.NeedsObject(proxy)) {
            return true;
        }
        const Impl& impl = _filter.impl;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The user index is a slot in either the collider or the body array; user index 2 tells
        // which.
        auto slot = static_cast<std::uint32_t>(object->getUserIndex());
        if (object->getUserIndex2() == kColliderObject) {
            Test(slot);
        } else if (object->getUserIndex2() == kBodyObject) {
            // The body's bounds cover all its children, so each child needs its own layer, trigger
            // and shape test.
            for (std::uint32_t child : impl.bodies[slot].children) {
                Test(child);
            }
        }
        return true;
    }

private:
    void Test(std::uint32_t slot) {
        const Impl& impl = _filter.impl;
        // The flag checks come first because they are much cheaper than the shape test.
        if (impl.AcceptsCollider(slot, _filter.layerMask, _filter.hitTriggers) &&
            impl.Overlaps(_probe, impl.colliders[slot])) {
            _visit(slot);
        }
    }

    QueryFilter _filter;
    const Probe& _probe;
    Visit& _visit;
};

bool PhysicsWorld::Impl::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

// The slot must be valid and the layer within 0 to 31, the range of the shift. The mask is matched
// against this collider's own layer, not its body's.
bool PhysicsWorld::Impl::AcceptsCollider(std::uint32_t slot, int layerMask, bool hitTriggers) const {
    const ColliderRecord& collider = colliders[slot];
    return ColliderActive(collider) &&
           (static_cast<std::uint32_t>(layerMask) & (1u << collider.desc.layer)) != 0 &&
           (hitTriggers || !collider.desc.isTrigger);
}

// A fresh stamp makes the marks of earlier queries stale without touching every collider. At
// 4294967295 the increment gives 0, so all marks are reset and counting restarts at 1.
std::uint32_t PhysicsWorld::Impl::NextQueryStamp() const {
    if (++queryStamp == 0) {
        // Wrapped: old stamps could match again.
        for (const auto& collider : colliders) {
            collider.queryStamp = 0;
        }
        queryStamp = 1;
    }
    return queryStamp;
}

template <class Probe, class Visit>
void PhysicsWorld::Impl::ForEachOverlap(const Probe& probe, const btVector3& aabbMin,
                                        const btVector3& aabbMax, int layerMask, bool hitTriggers,
                                        Visit&& visit) const {
    // The broadphase only compares bounds, so the box passed in must enclose the whole probe or
    // colliders would be missed. The callback then runs the exact test.
    QueryFilter filter{*this, layerMask, hitTriggers};
    OverlapCallback<Probe, std::remove_reference_t<Visit>> callback(filter, probe, visit);
    broadphase->aabbTest(aabbMin, aabbMax, callback);
}

void PhysicsWorld::Impl::ForEachSphereOverlap(glm::vec3 centre, float radius, int layerMask, bool hitTriggers,
                                              const std::function<void(std::uint32_t)>& visit) const {
    SphereProbe probe{centre, radius};
    btVector3 reach(radius, radius, radius);
    ForEachOverlap(probe, ToBt(centre) - reach, ToBt(centre) + reach, layerMask, hitTriggers, visit);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, PhysicsHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) const {
    // Must run before the ray test, which finds its candidates by their broadphase bounds;
    // outdated bounds could hide a body that has moved.
    _impl->RefreshMovedBounds(/*activeOnesToo*/ true);
    maxDistance = ClampDistance(maxDistance);
    // Clamping first turns a NaN distance into 0, which is rejected here. `hit` is left untouched
    // on every path that returns false.
    if (!NormalizeDirection(direction) || !(maxDistance > 0.0f)) {
        return false;
    }
    Impl::QueryFilter filter{*_impl, layerMask, _impl->HitsTriggers(triggers)};
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction * maxDistance);
    Impl::ClosestRayCallback callback(filter);
    _impl->world->rayTest(from, to, callback);
    if (callback.collider == kNoSlot) {
        return false;
    }
    hit.collider = _impl->IdOf(callback.collider);
    // The direction has unit length, so fraction times length is the distance: 0.2 of a 50-unit
    // ray is a hit at 10.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = origin + direction * hit.distance;
    hit.normal = glm::normalize(ToGlm(callback.normal));
    return true;
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, PhysicsHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) const {
    _impl->RefreshMovedBounds(/*activeOnesToo*/ true);
    maxDistance = ClampDistance(maxDistance);
    if (!NormalizeDirection(direction) || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    Impl& impl = *_impl;
    bool hitTriggers = impl.HitsTriggers(triggers);
    btSphereShape sphere(radius);
    // What the sphere already overlaps is not swept into.
    std::uint32_t startStamp = impl.NextQueryStamp();
    // Marks the colliders touching the sphere at its origin, so that the callback skips them. They
    // are not reported at all here, whereas SphereCastNonAlloc returns them first.
    impl.ForEachSphereOverlap(
        origin, radius, layerMask, hitTriggers,
        [&impl, startStamp](std::uint32_t slot) { impl.colliders[slot].queryStamp = startStamp; });
    // A second stamp lets the callback tell a collider that overlapped the start from one that
    // already has a recorded hit.
    std::uint32_t hitStamp = impl.NextQueryStamp();
    // This buffer and the stamps belong to the world and are written even by const queries, so two
    // sweeps on one world must not run at the same time.
    impl.sweepHits.clear();
    Impl::QueryFilter filter{impl, layerMask, hitTriggers};
    Impl::SweepCallback callback(filter, startStamp, hitStamp, /*closestOnly*/ true, impl.sweepHits);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    impl.world->convexSweepTest(&sphere, from, to, callback);
    // The list can hold farther hits found before the nearest one. An empty list yields `end()`,
    // which is the miss case below.
    auto nearest =
        std::min_element(impl.sweepHits.begin(), impl.sweepHits.end(),
                         [](const PhysicsHit& x, const PhysicsHit& y) { return x.distance < y.distance; });
    if (nearest == impl.sweepHits.end()) {
        return false;
    }
    hit = *nearest;
    // `distance` is how far the sphere's centre travels, while `point` stays the contact on the
    // surface that was hit.
    hit.distance *= maxDistance;
    return true;
}

int PhysicsWorld::SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction,
                                     std::span<PhysicsHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) const {
    _impl->RefreshMovedBounds(/*activeOnesToo*/ true);
    maxDistance = ClampDistance(maxDistance);
    // A zero distance is not rejected here, unlike in SphereCast, because overlaps at the start
    // can still be reported without a sweep.
    if (results.empty() || !NormalizeDirection(direction) || !(radius > 0.0f)) {
        return 0;
    }
    Impl& impl = *_impl;
    bool hitTriggers = impl.HitsTriggers(triggers);
    btSphereShape sphere(radius);
    impl.startOverlaps.clear();
    std::uint32_t startStamp = impl.NextQueryStamp();
    impl.ForEachSphereOverlap(origin, radius, layerMask, hitTriggers,
                              [&impl, startStamp](std::uint32_t slot) {
                                  impl.colliders[slot].queryStamp = startStamp;
                                  impl.startOverlaps.push_back(slot);
                              });

    std::size_t count = 0;
    for (std::uint32_t slot : impl.startOverlaps) {
        if (count == results.size()) {
            return static_cast<int>(count);
        }
        // A start overlap has no contact point, so it gets a zero point, a normal facing against
        // the sweep and distance 0. These entries come before all swept hits.
        results[count++] = PhysicsHit{impl.IdOf(slot), glm::vec3(0.0f), -direction, 0.0f};
    }
    if (!(maxDistance > 0.0f)) {
        return static_cast<int>(count);
    }

    std::uint32_t hitStamp = impl.NextQueryStamp();
    impl.sweepHits.clear();
    Impl::QueryFilter filter{impl, layerMask, hitTriggers};
    // The sweep must collect every hit before the results are cut to size, as Bullet does not
    // report them by distance. With room for 3, one start overlap and five swept hits, the caller
    // gets the overlap and the two nearest.
    Impl::SweepCallback callback(filter, startStamp, hitStamp, /*closestOnly*/ false, impl.sweepHits);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    impl.world->convexSweepTest(&sphere, from, to, callback);
    // Ties keep the order Bullet found them in, which is deterministic.
    std::stable_sort(impl.sweepHits.begin(), impl.sweepHits.end(),
                     [](const PhysicsHit& x, const PhysicsHit& y) { return x.distance < y.distance; });
    for (const PhysicsHit& found : impl.sweepHits) {
        if (count == results.size()) {
            break;
        }
        PhysicsHit& hit = results[count++];
        hit = found;
        hit.distance *= maxDistance;
    }
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                                     glm::quat orientation, int layerMask,
                                     QueryTriggerInteraction triggers) const {
    _impl->RefreshMovedBounds(/*activeOnesToo*/ true);
    if (results.empty()) {
        return 0;
    }
    // Negative extents are mirrored, since the overlap tests and the clamp need non-negative ones.
    glm::vec3 half = glm::abs(halfExtents);
    BoxProbe probe{btTransform(ToBt(glm::normalize(orientation)), ToBt(center)), half,
                   btBoxShape(ToBt(half))};
    // Must come before getAabb, so that the bounds as well as GJK use the bare box. Bullet keeps
    // the outer size when a box's margin changes.
    probe.shape.setMargin(0.0f);
    btVector3 aabbMin, aabbMax;
    probe.shape.getAabb(probe.transform, aabbMin, aabbMax);
    std::size_t count = 0;
    const Impl& impl = *_impl;
    impl.ForEachOverlap(probe, aabbMin, aabbMax, layerMask, impl.HitsTriggers(triggers),
                        [&](std::uint32_t slot) {
                            // Once the buffer is full, further finds are dropped. Results come in
                            // broadphase order, not by distance, and a return value equal to the
                            // buffer size may mean there were more.
                            if (count < results.size()) {
                                results[count++] = impl.IdOf(slot);
                            }
                        });
    return static_cast<int>(count);
}

// Where an overlap query writes what it finds.
struct PhysicsWorld::Impl::OverlapGather {
    // Refers to the Impl and the caller's buffer without owning either; `count` never exceeds the
    // buffer's size.
    const Impl& impl;
    std::span<ColliderId> results;
    std::size_t count = 0;

    void Add(std::uint32_t slot) {
        if (count < results.size()) {
            results[count++] = impl.IdOf(slot);
        }
    }
};

int PhysicsWorld::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<ColliderId> results,
                                        int layerMask, QueryTriggerInteraction triggers) const {
    _impl->RefreshMovedBounds(/*activeOnesToo*/ true);
    // The negated comparison also turns away a NaN radius, not just zero and negative ones.
    if (results.empty() || !(radius > 0.0f)) {
        return 0;
    }
    // The visitor holds one reference, small enough for std::function to keep without allocating.
    Impl::OverlapGather gather{*_impl, results};
    _impl->ForEachSphereOverlap(center, radius, layerMask, _impl->HitsTriggers(triggers),
                                [&gather](std::uint32_t slot) { gather.Add(slot); });
    return static_cast<int>(gather.count);
}

} // namespace Quillon
