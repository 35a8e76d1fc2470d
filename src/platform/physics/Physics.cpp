/*
 * Offers physics as static functions over the one shared PhysicsScene. Queries run in its world,
 * which answers with collider ids, and the helpers here turn those into Collider pointers before
 * the caller sees them. Queries returning several results go through shared scratch buffers, while
 * settings are forwarded straight to the world. Stepping, transform syncing and Reset go to the
 * scene itself.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsScene.h"

#include <vector>

namespace Quillon {

namespace {

PhysicsScene& Registry() {
    return PhysicsScene::instance();
}

// Point, normal and distance pass through unchanged; only the collider id is exchanged for its
// component.
RaycastHit ToHit(const PhysicsHit& hit) {
    return RaycastHit(Registry().ColliderOf(hit.collider), hit.point, hit.normal, hit.distance);
}

// Reused between queries so they do not allocate once warmed up.
std::vector<PhysicsHit>& HitScratch(std::size_t size) {
    // One buffer serves every caller, so a returned reference is good only until the next call,
    // and queries using it must not overlap or run on several threads. Shrinking keeps the
    // capacity: after a query for 8 hits, one for 3 resizes to 3 without allocating.
    static std::vector<PhysicsHit> hits;
    hits.resize(size);
    return hits;
}

std::vector<ColliderId>& IdScratch(std::size_t size) {
    static std::vector<ColliderId> ids;
    ids.resize(size);
    return ids;
}

// Needs `count` to be no larger than either `ids` or `results`, since neither index is checked.
// Entries from `count` onwards keep their old values.
int ToColliders(const std::vector<ColliderId>& ids, int count, std::span<Collider*> results) {
    for (int i = 0; i < count; ++i) {
        results[static_cast<std::size_t>(i)] = Registry().ColliderOf(ids[static_cast<std::size_t>(i)]);
    }
    return count;
}

} // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    // Filled by the world but dropped, as this overload only tells whether something was hit.
    PhysicsHit hit;
    return Registry().world().Raycast(origin, direction, hit, maxDistance, layerMask,
                                      queryTriggerInteraction);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsHit hit;
    // On a miss `hitInfo` is left as the caller passed it, so read it only after a true result.
    if (!Registry().world().Raycast(origin, direction, hit, maxDistance, layerMask,
                                    queryTriggerInteraction)) {
        return false;
    }
    hitInfo = ToHit(hit);
    return true;
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsHit hit;
    if (!Registry().world().SphereCast(origin, radius, direction, hit, maxDistance, layerMask,
                                       queryTriggerInteraction)) {
        return false;
    }
    hitInfo = ToHit(hit);
    return true;
}

int Physics::SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    // Sized to match `results`, so the buffer offers the world exactly as many slots as the caller
    // has. With room for 4, at most 4 hits can be copied back.
    std::vector<PhysicsHit>& hits = HitScratch(results.size());
    int count = Registry().world().SphereCastNonAlloc(origin, radius, direction, hits, maxDistance, layerMask,
                                                      queryTriggerInteraction);
    for (int i = 0; i < count; ++i) {
        results[static_cast<std::size_t>(i)] = ToHit(hits[static_cast<std::size_t>(i)]);
    }
    return count;
}

int Physics::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                glm::quat orientation, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    // The ids get as many slots as `results` has, which keeps the copy in ToColliders within the
    // caller's span.
    std::vector<ColliderId>& ids = IdScratch(results.size());
    int count = Registry().world().OverlapBoxNonAlloc(center, halfExtents, ids, orientation, layerMask,
                                                      queryTriggerInteraction);
    return ToColliders(ids, count, results);
}

int Physics::OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    std::vector<ColliderId>& ids = IdScratch(results.size());
    int count =
        Registry().world().OverlapSphereNonAlloc(position, radius, ids, layerMask, queryTriggerInteraction);
    return ToColliders(ids, count, results);
}

// Steps through the scene rather than calling the world directly, as the scene is what ties
// colliders to their components.
void Physics::Simulate(float deltaTime) {
    Registry().Simulate(deltaTime);
}
void Physics::SyncTransforms() {
    Registry().SyncTransforms();
}
bool Physics::autoSimulation() {
    return Registry().autoSimulation;
}
void Physics::autoSimulation(bool value) {
    Registry().autoSimulation = value;
}
glm::vec3 Physics::gravity() {
    return Registry().world().gravity();
}
void Physics::gravity(glm::vec3 value) {
    Registry().world().gravity(value);
}
bool Physics::queriesHitTriggers() {
    return Registry().world().queriesHitTriggers();
}
void Physics::queriesHitTriggers(bool value) {
    Registry().world().queriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Registry().world().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Registry().world().GetIgnoreLayerCollision(layer1, layer2);
}

// Direct access to the world, whose queries report ids instead of Collider pointers.
PhysicsWorld& Physics::world() {
    return Registry().world();
}
// Layer names belong to the world and return to the built-in ones here, so a project's own names
// must be set again afterwards.
void Physics::Reset() {
    Registry().Reset();
}

} // namespace Quillon
