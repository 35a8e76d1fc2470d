// Stepping the world and turning its contacts into Enter / Stay / Exit.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

namespace {

void AddContact(ContactPair& pair, const PairContactPoint& contact, glm::vec3 impulse) {
    pair.impulse += impulse;
    if (pair.contactCount < ContactPair::kMaxContacts) {
        pair.contacts[static_cast<std::size_t>(pair.contactCount++)] = contact;
    }
}

class SteppingScope {
public:
    explicit SteppingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~SteppingScope() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

void PhysicsWorld::Simulate(float deltaTime) {
    Impl& impl = *_impl;
    if (impl.stepping) {
        throw std::logic_error("PhysicsWorld::Simulate: called again while its contacts are being reported");
    }
    if (!(deltaTime > 0.0f)) {
        return;
    }
    SteppingScope scope(impl.stepping);
    if (impl.matrixChanged) {
        impl.RefreshAllPairs();
    }
    for (auto& body : impl.bodies) {
        if (body.alive) {
            body.stepStartVelocity = ToGlm(body.rigid->getLinearVelocity());
        }
    }

    impl.RefreshMovedBounds(/*activeOnesToo*/ false);
    // The near callback adds the trigger pairs it measures during the step.
    impl.currentPairs.clear();
    impl.world->stepSimulation(deltaTime, 0, deltaTime);
    // Read before any bounds change: the broadphase drops a pair (and its contacts) as soon as
    // the bounds part.
    impl.GatherPairs();

    // Bullet refreshes bounds before it moves the bodies; queries after the step need the new ones.
    for (auto& body : impl.bodies) {
        if (body.alive && !body.desc.isKinematic && body.rigid->isActive()) {
            impl.MarkMoved(body.rigid.get());
            impl.PlaceAttachedTriggers(body);
        }
    }
    impl.DiffPairs();
    std::swap(impl.previousPairs, impl.currentPairs);
    if (impl.listener != nullptr) {
        impl.listener->OnStepped();
    }
    impl.DeliverEvents();
}

// Adds the pairs touching in this step from Bullet's manifolds to the trigger pairs already found,
// one entry per collider pair.
void PhysicsWorld::Impl::GatherPairs() {
    int manifoldCount = dispatcher->getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        bool triggerManifold = IsTriggerObject(object0) || IsTriggerObject(object1);
        int pointCount = manifold->getNumContacts();
        for (int p = 0; p < pointCount; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() >= kContactOffset) {
                continue;
            }
            std::uint32_t slot0 = ColliderOf(object0, point.m_index0);
            std::uint32_t slot1 = ColliderOf(object1, point.m_index1);
            if (slot0 == kNoSlot || slot1 == kNoSlot || slot0 == slot1) {
                continue;
            }
            const ColliderRecord& collider0 = colliders[slot0];
            const ColliderRecord& collider1 = colliders[slot1];
            if (!ColliderActive(collider0) || !ColliderActive(collider1) ||
                !LayersCollide(collider0.desc.layer, collider1.desc.layer)) {
                continue;
            }
            bool trigger = collider0.desc.isTrigger || collider1.desc.isTrigger;
            bool swap = slot1 < slot0;
            std::uint32_t a = swap ? slot1 : slot0;
            std::uint32_t b = swap ? slot0 : slot1;
            if (currentPairs.empty() || currentPairs.back().key != PairKey(a, b, trigger)) {
                currentPairs.push_back(MakePairEntry(a, b, trigger));
            }
            if (trigger) {
                continue; // triggers report no contact points
            }
            // Bullet's normal points from object1 to object0; ours from b to a.
            glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            if (swap) {
                normal = -normal;
            }
            PairContactPoint contact;
            contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = normal;
            contact.separation = point.getDistance();
            AddContact(currentPairs.back().data, contact, normal * point.getAppliedImpulse());
        }
        // Cached trigger contacts would keep a pair touching after it has parted (Bullet refreshes
        // them only while the broadphase pair lives); they are found again next step if still true.
        if (triggerManifold) {
            manifold->clearManifold();
        }
    }
    std::sort(currentPairs.begin(), currentPairs.end(),
              [](const PairEntry& x, const PairEntry& y) { return x.key < y.key; });
    // A pair split over several manifolds (children of compound bodies) becomes one entry.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < currentPairs.size(); ++i) {
        if (kept > 0 && currentPairs[kept - 1].key == currentPairs[i].key) {
            ContactPair& into = currentPairs[kept - 1].data;
            const ContactPair& from = currentPairs[i].data;
            into.impulse += from.impulse;
            for (int c = 0; c < from.contactCount && into.contactCount < ContactPair::kMaxContacts; ++c) {
                into.contacts[static_cast<std::size_t>(into.contactCount++)] =
                    from.contacts[static_cast<std::size_t>(c)];
            }
            continue;
        }
        if (kept != i) {
            currentPairs[kept] = currentPairs[i];
        }
        ++kept;
    }
    currentPairs.resize(kept);
}

// Compares this step's pairs with the last step's, both sorted by key.
void PhysicsWorld::Impl::DiffPairs() {
    events.clear();
    std::size_t i = 0, j = 0;
    while (i < previousPairs.size() || j < currentPairs.size()) {
        if (j == currentPairs.size() ||
            (i < previousPairs.size() && previousPairs[i].key < currentPairs[j].key)) {
            PairEvent& event = events.emplace_back(PairEvent{ContactPhase::Exit, previousPairs[i]});
            event.entry.data.contactCount = 0;
            event.entry.data.impulse = glm::vec3(0.0f);
            ++i;
        } else if (i == previousPairs.size() || currentPairs[j].key < previousPairs[i].key) {
            events.push_back(PairEvent{ContactPhase::Enter, currentPairs[j]});
            ++j;
        } else {
            events.push_back(PairEvent{ContactPhase::Stay, currentPairs[j]});
            ++i;
            ++j;
        }
    }
}

void PhysicsWorld::Impl::DeliverEvents() {
    // Handlers may destroy colliders: each event checks its colliders are still the same ones.
    for (PairEvent& event : events) {
        if (listener == nullptr) {
            return;
        }
        PairEntry& entry = event.entry;
        const ColliderRecord& a = colliders[entry.a];
        const ColliderRecord& b = colliders[entry.b];
        if (!a.alive || !b.alive || a.generation != entry.generationA || b.generation != entry.generationB) {
            continue;
        }
        ContactPair& pair = entry.data;
        pair.collider0 = ColliderId{entry.a, entry.generationA};
        pair.collider1 = ColliderId{entry.b, entry.generationB};
        pair.body0 = BodyIdOf(a.body);
        pair.body1 = BodyIdOf(b.body);
        if (entry.trigger) {
            listener->OnTriggerContact(event.phase, pair);
        } else {
            listener->OnCollisionContact(event.phase, pair);
        }
    }
}

void PhysicsWorld::Impl::ForgetPairsOf(std::uint32_t slot) {
    std::erase_if(previousPairs,
                  [slot](const PairEntry& entry) { return entry.a == slot || entry.b == slot; });
}

void PhysicsWorld::Impl::ReservePairs() {
    auto wanted = static_cast<std::size_t>(liveColliders);
    if (currentPairs.capacity() >= wanted) {
        return;
    }
    // Doubling keeps the cost of adding many colliders linear. A step reports each pair of the
    // last and this step once.
    std::size_t room = std::max(wanted, 2 * currentPairs.capacity());
    currentPairs.reserve(room);
    previousPairs.reserve(room);
    events.reserve(2 * room);
}

} // namespace Quillon
