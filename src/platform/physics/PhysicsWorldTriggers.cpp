// Trigger pairs in the narrowphase: a trigger reports only whether it touches, so its pairs are
// measured exactly here instead of through Bullet's contact generation.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/physics/internal/ShapeReach.h"

namespace Quillon {

namespace {

// One collider placed in the world for measuring. The slot indexes colliders, which is where its
// layer, active state and generation are looked up afterwards.
struct Piece {
    std::uint32_t slot;
    PlacedShape shape;
};

// A body's solid colliders, or a collider's own object: its largest practical count of pieces.
constexpr int kMostPieces = 16;

} // namespace

// Stands in for Bullet's default near callback. A pair takes the exact path only if one object is
// a collider object, whose shape leads to the Impl, and one of the two is a trigger; all others go
// on to the default callback.
void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Our collider objects carry their world on their shape.
    const btCollisionObject* own = object0->getUserIndex2() == kColliderObject   ? object0
                                   : object1->getUserIndex2() == kColliderObject ? object1
                                                                                 : nullptr;
    auto* impl = own != nullptr ? static_cast<Impl*>(own->getCollisionShape()->getUserPointer()) : nullptr;
    if (impl != nullptr && (impl->IsTriggerObject(object0) || impl->IsTriggerObject(object1))) {
        // The default callback makes this same test, and the measured path never reaches it.
        // Without it, pairs the dispatcher filters out would be reported as touching.
        if (!dispatcher.needsCollision(object0, object1)) {
            return;
        }
        // False means the pair could not be measured and nothing was recorded, so it falls through
        // to Bullet's contact generation.
        if (impl->MeasureTriggerPair(object0, object1)) {
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Gathers both objects' pieces in one array, checks that each cross pair can be measured, and only
// then records the touching ones. True means the pair is dealt with, even when nothing touches.
bool PhysicsWorld::Impl::MeasureTriggerPair(const btCollisionObject* object0,
                                            const btCollisionObject* object1) {
    // Pieces of the two objects: a collider object is one, a body has one per solid collider.
    std::array<Piece, kMostPieces> pieces;
    int counts[2] = {0, 0};
    const btCollisionObject* objects[2] = {object0, object1};
    for (int side = 0; side < 2; ++side) {
        const btCollisionObject* object = objects[side];
        // An index into colliders or bodies, depending on the kind held in the second user index.
        auto slot = static_cast<std::uint32_t>(object->getUserIndex());
        // Side 1 is stored right after side 0. A body with three solid colliders fills pieces 0 to
        // 2 and a trigger then takes piece 3, so the loops below compare 0-3, 1-3 and 2-3.
        int start = side == 0 ? 0 : counts[0];
        auto add = [&](std::uint32_t collider, const btTransform& transform) {
            // The 16 places are shared by both sides; a seventeenth piece gives up the whole pair.
            if (start + counts[side] >= kMostPieces) {
                return false;
            }
            const ColliderRecord& record = colliders[collider];
            pieces[static_cast<std::size_t>(start + counts[side]++)] =
                Piece{collider, PlaceShape(record.desc.shape, *record.shape, transform)};
            return true;
        };
        if (object->getUserIndex2() == kColliderObject) {
            if (!add(slot, object->getWorldTransform())) {
                return false;
            }
        } else if (object->getUserIndex2() == kBodyObject) {
            const BodyRecord& body = bodies[slot];
            for (std::size_t i = 0; i < body.children.size(); ++i) {
                // Compound child i must belong to children[i]; if the two orders drifted apart,
                // shapes would be measured at another collider's place.
                btTransform child =
                    object->getWorldTransform() * body.compound->getChildTransform(static_cast<int>(i));
                if (!add(body.children[i], child)) {
                    return false;
                }
            }
        } else {
            return false;
        }
    }
    int count0 = counts[0];
    int total = counts[0] + counts[1];
    // A separate pass before anything is pushed: giving up halfway would leave entries in
    // currentPairs for a pair that Bullet then handles as well.
    for (int i = 0; i < count0; ++i) {
        for (int j = count0; j < total; ++j) {
            if (!CanMeasureReach(pieces[static_cast<std::size_t>(i)].shape,
                                 pieces[static_cast<std::size_t>(j)].shape)) {
                return false;
            }
        }
    }
    for (int i = 0; i < count0; ++i) {
        const Piece& first = pieces[static_cast<std::size_t>(i)];
        for (int j = count0; j < total; ++j) {
            const Piece& second = pieces[static_cast<std::size_t>(j)];
            const ColliderRecord& collider0 = colliders[first.slot];
            const ColliderRecord& collider1 = colliders[second.slot];
            // Layers and activity are tested per collider, as one body's pieces may differ in
            // both. The distance test comes last, so excluded pairs are never measured.
            if (first.slot == second.slot || !ColliderActive(collider0) || !ColliderActive(collider1) ||
                !LayersCollide(collider0.desc.layer, collider1.desc.layer) ||
                !WithinReach(first.shape, second.shape, kContactOffset)) {
                continue;
            }
            // The smaller slot goes first, so slots 7 and 3 give a=3, b=7 whichever object Bullet
            // names first, and the key stays the same.
            currentPairs.push_back(
                MakePairEntry(std::min(first.slot, second.slot), std::max(first.slot, second.slot), true));
        }
    }
    return true;
}

PairEntry PhysicsWorld::Impl::MakePairEntry(std::uint32_t a, std::uint32_t b, bool trigger) const {
    PairEntry entry;
    entry.key = PairKey(a, b, trigger);
    entry.a = a;
    entry.b = b;
    entry.generationA = colliders[a].generation;
    entry.generationB = colliders[b].generation;
    entry.trigger = trigger;
    entry.data.isTrigger = trigger;
    std::uint32_t bodyA = colliders[a].body;
    std::uint32_t bodyB = colliders[b].body;
    // A collider without a body counts as at rest. The result is a's velocity seen from b: a at
    // (3,0,0) against a bodiless b gives (3,0,0), the reverse gives (-3,0,0).
    glm::vec3 velocityA = bodyA != kNoSlot ? bodies[bodyA].stepStartVelocity : glm::vec3(0.0f);
    glm::vec3 velocityB = bodyB != kNoSlot ? bodies[bodyB].stepStartVelocity : glm::vec3(0.0f);
    entry.data.relativeVelocity = velocityA - velocityB;
    return entry;
}

} // namespace Quillon
