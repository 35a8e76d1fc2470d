/*
 * Keeps Rigidbody and Collider components in step with one PhysicsWorld. Enabling a component
 * lists it and creates or refreshes its counterpart; a disabled collider stays in the world, while
 * a disabled body leaves it. Simulate pushes changed transforms into the world and steps it;
 * OnStepped then writes dynamic poses back to the transforms, and the contact methods turn pairs
 * into calls on behaviours. Each component remembers the last pose exchanged, so only real moves
 * are passed on. Reset swaps in a new world and enrols the listed components again.
 */
#include "platform/physics/internal/PhysicsScene.h"

#include "platform/async/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace Quillon {

namespace {

// A plain flag outside the singleton, so it can still be read after the singleton's destruction.
bool g_alive = false;

// Poses read back from transforms differ from what was written by rounding; a difference this
// small is not a move (and must not keep waking sleeping bodies).
bool SamePose(const Pose& a, const Pose& b) {
    // The limit is on the squared distance, so it means 0.00001 units: a shift of 0.00002 gives
    // 4e-10 and is a move, 0.000005 gives 2.5e-11 and is not. The dot product is taken absolute
    // because q and -q are the same rotation.
    glm::vec3 d = a.position - b.position;
    return glm::dot(d, d) < 1e-10f && std::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - 1e-7f;
}

Pose WorldPose(const Transform& transform) {
    return Pose{transform.position(), transform.rotation()};
}

// The child's pose in the parent's frame, without scale. With the parent at (10,0,0) turned 90
// degrees about y and the child at (10,0,2), the offset (0,0,2) turns back to (-2,0,0).
Pose Relative(const Pose& parent, const Pose& child) {
    glm::quat inverse = glm::inverse(parent.rotation);
    return Pose{inverse * (child.position - parent.position), glm::normalize(inverse * child.rotation)};
}

} // namespace

PhysicsScene& PhysicsScene::instance() {
    static PhysicsScene instance;
    return instance;
}

bool PhysicsScene::isAlive() {
    return g_alive;
}

PhysicsScene::PhysicsScene() : _world(std::make_unique<PhysicsWorld>()) {
    _world->SetContactListener(this);
    g_alive = true;
}

PhysicsScene::~PhysicsScene() {
    g_alive = false;
}

// Removes in constant time by moving the last item into the gap: taking A from [A,B,C] leaves
// [C,B] with C's index now 0. The item's own index is cleared last, since the item may itself be
// the last one. An unlisted item is ignored, so repeated calls do nothing; list order is not kept.
template <class T>
void PhysicsScene::Unlist(std::vector<T*>& list, T& item) {
    if (item._registryIndex < 0) {
        return;
    }
    auto slot = static_cast<std::size_t>(item._registryIndex);
    list[slot] = list.back();
    list[slot]->_registryIndex = item._registryIndex;
    list.pop_back();
    item._registryIndex = -1;
}

// The epoch is compared as well because an id from a world replaced by Reset could happen to be
// valid in the new one.
bool PhysicsScene::InWorld(const Collider& collider) const {
    return collider._epoch == _epoch && _world->IsValid(collider._colliderId);
}

Collider* PhysicsScene::ColliderOf(ColliderId id) const {
    return static_cast<Collider*>(_world->ColliderUserData(id));
}

// ---------------------------------------------------------------------------------------------
// Colliders

ColliderDesc PhysicsScene::Describe(const Collider& collider) const {
    ColliderDesc desc;
    desc.center = collider._center;
    collider.DescribeShape(desc);
    desc.isTrigger = collider._isTrigger;
    // Right for the enabling paths; PushShape overrides it for a collider that is not listed.
    desc.enabled = true;
    desc.layer = collider.sceneObject().layer();
    desc.scale = collider.transform().lossyScale();
    return desc;
}

// The nearest Rigidbody on the collider's object or above; the collider is its only while that
// body is in the world.
Rigidbody* PhysicsScene::NearestRigidbody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        if (Rigidbody* body = t->sceneObject().GetComponent<Rigidbody>()) {
            // The search ends at the first Rigidbody even if that one is out of the world: a
            // collider below a disabled body does not join a body further up.
            return _world->IsValid(body->_bodyId) ? body : nullptr;
        }
    }
    return nullptr;
}

// Relative to the body when the collider has one, otherwise in world space. It reads _rigidbody,
// so callers must set that before asking; _syncedPose is in the same frame.
Pose PhysicsScene::PoseFor(const Collider& collider) const {
    Pose pose = WorldPose(collider.transform());
    if (collider._rigidbody != nullptr) {
        return Relative(WorldPose(collider._rigidbody->transform()), pose);
    }
    return pose;
}

void PhysicsScene::AddToWorld(Collider& collider) {
    collider._rigidbody = NearestRigidbody(collider);
    BodyId body = collider._rigidbody ? collider._rigidbody->_bodyId : BodyId{};
    if (collider._rigidbody != nullptr) {
        collider._rigidbody->_attached.push_back(&collider);
    }
    ColliderDesc desc = Describe(collider);
    collider._syncedPose = PoseFor(collider);
    collider._syncedScale = desc.scale;
    collider._syncedLayer = desc.layer;
    collider._colliderId = _world->CreateCollider(desc, collider._syncedPose, body);
    collider._epoch = _epoch;
    // The way back from a world id to the component, used by ColliderOf when contacts are
    // reported.
    _world->SetColliderUserData(collider._colliderId, &collider);
}

void PhysicsScene::EnableCollider(Collider& collider) {
    if (collider._registryIndex >= 0) {
        return;
    }
    // Taken at the first enable, and after a Reset, when the handle belongs to the old world.
    if (!InWorld(collider)) {
        AddToWorld(collider);
    } else {
        // Back after a disable: its body, pose and fields may have changed meanwhile.
        Rigidbody* body = NearestRigidbody(collider);
        if (body != collider._rigidbody) {
            if (collider._rigidbody != nullptr) {
                std::erase(collider._rigidbody->_attached, &collider);
            }
            collider._rigidbody = body;
            if (body != nullptr) {
                body->_attached.push_back(&collider);
            }
            collider._syncedPose = PoseFor(collider);
            // The pose goes with the body because its frame changes too: it is now relative to the
            // new body, or to the world if there is none.
            _world->SetColliderBody(collider._colliderId, body ? body->_bodyId : BodyId{},
                                    collider._syncedPose);
        } else if (Pose pose = PoseFor(collider); !SamePose(pose, collider._syncedPose)) {
            collider._syncedPose = pose;
            _world->SetColliderPose(collider._colliderId, pose);
        }
        // Sent even if nothing changed, as the enabled flag in the description is what turns the
        // collider on again.
        ColliderDesc desc = Describe(collider);
        collider._syncedScale = desc.scale;
        collider._syncedLayer = desc.layer;
        _world->UpdateCollider(collider._colliderId, desc);
    }
    collider._registryIndex = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
}

// The collider keeps its handle and its place in the body's _attached list, so a body that goes
// away meanwhile still clears the collider's pointer to it.
void PhysicsScene::DisableCollider(Collider& collider) {
    Unlist(_colliders, collider);
    // Still in the world, disabled: its pairs end with an Exit at the next step.
    if (InWorld(collider)) {
        _world->SetColliderEnabled(collider._colliderId, false);
    }
}

void PhysicsScene::DestroyCollider(Collider& collider) {
    Unlist(_colliders, collider);
    if (collider._rigidbody != nullptr) {
        // Otherwise the body would keep a pointer to a destroyed collider and follow it in
        // DisableBody or Reset.
        std::erase(collider._rigidbody->_attached, &collider);
        collider._rigidbody = nullptr;
    }
    if (InWorld(collider)) {
        _world->DestroyCollider(collider._colliderId);
    }
    collider._colliderId = {};
}

void PhysicsScene::PushShape(Collider& collider) {
    if (!InWorld(collider)) {
        return;
    }
    ColliderDesc desc = Describe(collider);
    // The shape may change while the collider is disabled; being listed is what counts as enabled,
    // so the update does not switch it on.
    desc.enabled = collider._registryIndex >= 0;
    collider._syncedScale = desc.scale;
    collider._syncedLayer = desc.layer;
    _world->UpdateCollider(collider._colliderId, desc);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsScene::AddToWorld(Rigidbody& body) {
    BodyDesc desc;
    desc.mass = body._mass;
    desc.isKinematic = body._isKinematic;
    desc.useGravity = body._useGravity;
    desc.drag = body._drag;
    desc.angularDrag = body._angularDrag;
    body._syncedPose = WorldPose(body.transform());
    body._bodyId = _world->CreateBody(desc, body._syncedPose);
}

// Takes over the colliders below the body that have no nearer Rigidbody.
void PhysicsScene::AttachColliders(Rigidbody& body) {
    for (Collider* collider :
         body.sceneObject().GetComponentsInChildren<Collider>(/*includeInactive*/ true)) {
        // Colliders not yet in the world are left alone, as they look for their body when enabled.
        // Disabled ones that are still in it are taken over here, which is why the search includes
        // inactive objects.
        if (!InWorld(*collider) || NearestRigidbody(*collider) != &body || collider->_rigidbody == &body) {
            continue;
        }
        if (collider->_rigidbody != nullptr) {
            std::erase(collider->_rigidbody->_attached, collider);
        }
        collider->_rigidbody = &body;
        body._attached.push_back(collider);
        collider->_syncedPose = PoseFor(*collider);
        _world->SetColliderBody(collider->_colliderId, body._bodyId, collider->_syncedPose);
    }
}

void PhysicsScene::EnableBody(Rigidbody& body) {
    if (body._registryIndex >= 0) {
        return;
    }
    // Must come before AttachColliders: NearestRigidbody only returns a body whose id is valid in
    // the world.
    AddToWorld(body);
    body._registryIndex = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    AttachColliders(body);
}

void PhysicsScene::DisableBody(Rigidbody& body) {
    Unlist(_bodies, body);
    // Its colliders stay where they are, without a body.
    for (Collider* collider : body._attached) {
        collider->_rigidbody = nullptr;
        // Without a body, PoseFor gives world poses. A relative pose left here would be compared
        // with a world pose at the next sync.
        collider->_syncedPose = WorldPose(collider->transform());
    }
    body._attached.clear();
    _world->DestroyBody(body._bodyId);
    body._bodyId = {};
}

void PhysicsScene::PlaceBody(Rigidbody& body, const Pose& pose) {
    body.transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (_world->IsValid(body._bodyId)) {
        // Read back from the transform rather than copied from the argument, so that rounding in
        // the transform does not look like a move at the next sync. Out of the world only the
        // transform moves, and the next enable starts from it.
        body._syncedPose = WorldPose(body.transform());
        _world->SetBodyPose(body._bodyId, body._syncedPose);
    }
}

// ---------------------------------------------------------------------------------------------
// Stepping

void PhysicsScene::SyncTransforms() {
    // Sends the world what changed since the last sync. A body that moves carries its colliders
    // along: if body and child both shift by 5, the child's transform has changed but its relative
    // pose has not, so nothing is sent for the collider.
    for (Rigidbody* body : _bodies) {
        Transform& transform = body->transform();
        if (!transform.hasChanged()) {
            continue;
        }
        Pose pose = WorldPose(transform);
        if (!SamePose(pose, body->_syncedPose)) {
            body->_syncedPose = pose;
            _world->SetBodyPose(body->_bodyId, pose);
        }
    }
    for (Collider* collider : _colliders) {
        Transform& transform = collider->transform();
        int layer = collider->sceneObject().layer();
        bool moved = transform.hasChanged();
        // The layer is compared whether or not the transform changed; scale is only read when it
        // did.
        if (layer != collider->_syncedLayer || (moved && transform.lossyScale() != collider->_syncedScale)) {
            PushShape(*collider);
        }
        if (moved) {
            Pose pose = PoseFor(*collider);
            if (!SamePose(pose, collider->_syncedPose)) {
                collider->_syncedPose = pose;
                _world->SetColliderPose(collider->_colliderId, pose);
            }
        }
    }
    // Cleared only once everything that reads them has.
    for (Rigidbody* body : _bodies) {
        // A collider may sit on the same object as its body and share its transform. Clearing the
        // mark in the first loop would hide the move from the collider loop.
        body->transform().hasChanged(false);
    }
    for (Collider* collider : _colliders) {
        collider->transform().hasChanged(false);
    }
}

void PhysicsScene::Simulate(float deltaTime) {
    // First, so that the step starts from the poses and layers the scene has now.
    SyncTransforms();
    _world->Simulate(deltaTime);
}

// Dynamic bodies move their transforms before any contact is reported.
void PhysicsScene::OnStepped() {
    for (Rigidbody* body : _bodies) {
        // A kinematic body follows its transform, so writing back would reverse the direction of
        // control.
        if (body->_isKinematic) {
            continue;
        }
        Pose pose = _world->BodyPose(body->_bodyId);
        // A body at rest leaves its transform untouched. After a write the pose is read back, so
        // the next SyncTransforms does not take this result for a move and push it into the world
        // again.
        if (!SamePose(pose, body->_syncedPose)) {
            body->transform().SetPositionAndRotation(pose.position, pose.rotation);
            body->_syncedPose = WorldPose(body->transform());
        }
    }
}

// Works on copies, because the lists are emptied and then refilled by the enable calls. The
// indices must be set to -1 first, or EnableBody and EnableCollider would return at once.
void PhysicsScene::Reset() {
    std::vector<Rigidbody*> bodies = _bodies;
    std::vector<Collider*> colliders = _colliders;
    for (Collider* collider : colliders) {
        collider->_registryIndex = -1;
        collider->_rigidbody = nullptr;
    }
    for (Rigidbody* body : bodies) {
        body->_registryIndex = -1;
        for (Collider* collider : body->_attached) {
            collider->_rigidbody = nullptr; // disabled ones too: they find their body when enabled
        }
        body->_attached.clear();
    }
    _colliders.clear();
    _bodies.clear();
    // Handles of the old world (kept by disabled colliders) no longer count.
    ++_epoch;
    _world = std::make_unique<PhysicsWorld>();
    _world->SetContactListener(this);
    autoSimulation = false;
    // Bodies go first, so that each collider finds its body already in the new world.
    // AttachColliders takes nothing over during this loop, as the raised epoch makes the colliders
    // count as not in the world.
    for (Rigidbody* body : bodies) {
        EnableBody(*body);
    }
    for (Collider* collider : colliders) {
        EnableCollider(*collider);
    }
}

// ---------------------------------------------------------------------------------------------
// Contacts

// Calls `call` on every behaviour of the receiver's object and, when its rigid body sits on another
// object, of that one too. Inactive objects hear nothing; a handler that throws is logged and the
// others still run. Behaviours destroyed by an earlier handler are skipped.
template <class Call>
void PhysicsScene::Deliver(Collider& receiver, const char* what, Call call) {
    SceneObject* objects[2] = {&receiver.sceneObject(), nullptr};
    if (receiver._rigidbody != nullptr && &receiver._rigidbody->sceneObject() != objects[0]) {
        objects[1] = &receiver._rigidbody->sceneObject();
    }
    // A handler may cause another delivery while the outer one is still walking _receivers, so a
    // nested call uses a list of its own. The outermost call reuses the member and its capacity.
    std::vector<std::pair<Behaviour*, std::weak_ptr<char>>> nested;
    auto& receivers = _delivering ? nested : _receivers;
    receivers.clear();
    // Clears the flag on every way out, but only for the outermost call. The outer value is taken
    // before the flag is set: the first call gets true, a nested one gets false and leaves the
    // flag up for its caller.
    struct Delivering {
        bool& flag;
        bool outer;
        ~Delivering() {
            if (outer) {
                flag = false;
            }
        }
    } delivering{_delivering, !_delivering};
    _delivering = true;
    for (SceneObject* object : objects) {
        if (object == nullptr || object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        // The receivers are all collected before the first call, as a handler may add or remove
        // components and upset a walk by index.
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            Behaviour& behaviour = object->GetComponentAt(i);
            if (!behaviour.isDestroyed()) {
                receivers.emplace_back(&behaviour, behaviour.lifeToken());
            }
        }
    }
    for (auto& [behaviour, life] : receivers) {
        // The token is tested first: once it has expired, the behaviour pointer must not be
        // followed.
        if (life.expired() || behaviour->isDestroyed()) {
            continue;
        }
        try {
            call(*behaviour);
        } catch (...) {
            Log::Error(std::string(what) + " of " + behaviour->ToString() +
                       " failed: " + DescribeException(std::current_exception()));
        }
    }
    receivers.clear(); // no life tokens kept past the report
}

// Whether a Stay report for the receiver would reach anyone: most pairs that stay touching (bodies
// standing in a trigger) have no listener for it, and are skipped before any report is made.
bool PhysicsScene::WantsStay(const Collider& receiver) {
    // Chooses the same objects as Deliver and must stay in line with it, or Stay reports would be
    // dropped for a behaviour that listens.
    const SceneObject* objects[2] = {&receiver.sceneObject(), nullptr};
    if (receiver._rigidbody != nullptr && &receiver._rigidbody->sceneObject() != objects[0]) {
        objects[1] = &receiver._rigidbody->sceneObject();
    }
    for (const SceneObject* object : objects) {
        if (object == nullptr || object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            const Behaviour& behaviour = object->GetComponentAt(i);
            if (!behaviour.isDestroyed() && behaviour.ReceivesStayContacts()) {
                return true;
            }
        }
    }
    return false;
}

void PhysicsScene::OnTriggerContact(ContactPhase phase, const ContactPair& pair) {
    Collider* a = ColliderOf(pair.collider0);
    Collider* b = ColliderOf(pair.collider1);
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Passes if either side listens; the check inside tell then spares the other one. With a
    // listening zone and a crate that does not listen, only the zone gets a delivery.
    if (phase == ContactPhase::Stay && !WantsStay(*a) && !WantsStay(*b)) {
        return;
    }
    std::weak_ptr<char> aLife = a->lifeToken(), bLife = b->lifeToken();
    auto tell = [&](Collider& receiver, Collider& other, const std::weak_ptr<char>& otherLife) {
        auto guarded = [&](auto method) {
            return [&, method](Behaviour& behaviour) {
                // Checked before each behaviour, not once per receiver: an earlier handler may
                // have destroyed the other collider, and the reference would then dangle.
                if (!otherLife.expired()) {
                    (behaviour.*method)(other);
                }
            };
        };
        switch (phase) {
        case ContactPhase::Enter:
            Deliver(receiver, "OnTriggerEnter", guarded(&Behaviour::OnTriggerEnter));
            break;
        case ContactPhase::Stay:
            if (WantsStay(receiver)) {
                Deliver(receiver, "OnTriggerStay", guarded(&Behaviour::OnTriggerStay));
            }
            break;
        case ContactPhase::Exit:
            Deliver(receiver, "OnTriggerExit", guarded(&Behaviour::OnTriggerExit));
            break;
        }
    };
    tell(*a, *b, bLife);
    // Handlers of the first side may have destroyed either collider, and the second call needs
    // both.
    if (!bLife.expired() && !aLife.expired()) {
        tell(*b, *a, aLife);
    }
}

namespace {

// Expects self to be the pair's collider0, so the report for collider1 is built from the flipped
// pair. If self moves at (3,0,0) relative to other, the report carries (-3,0,0). A pair without
// contact points gives a report without any.
Collision CollisionFor(const ContactPair& pair, Collider& self, Collider& other) {
    // The pair's velocity is collider0's relative to collider1; the report wants the other's.
    Collision collision(&other, other.attachedRigidbody(), -pair.relativeVelocity, pair.impulse);
    for (int i = 0; i < pair.contactCount; ++i) {
        const PairContactPoint& contact = pair.contacts[static_cast<std::size_t>(i)];
        collision.AddContact(ContactPoint(contact.point, contact.normal, contact.separation, &self, &other));
    }
    return collision;
}

} // namespace

void PhysicsScene::OnCollisionContact(ContactPhase phase, const ContactPair& pair) {
    Collider* a = ColliderOf(pair.collider0);
    Collider* b = ColliderOf(pair.collider1);
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (phase == ContactPhase::Stay && !WantsStay(*a) && !WantsStay(*b)) {
        return;
    }
    std::weak_ptr<char> aLife = a->lifeToken(), bLife = b->lifeToken();
    auto tell = [&](Collider& receiver, const Collision& collision) {
        switch (phase) {
        case ContactPhase::Enter:
            Deliver(receiver, "OnCollisionEnter",
                    [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(collision); });
            break;
        case ContactPhase::Stay:
            if (WantsStay(receiver)) {
                Deliver(receiver, "OnCollisionStay",
                        [&](Behaviour& behaviour) { behaviour.OnCollisionStay(collision); });
            }
            break;
        case ContactPhase::Exit:
            Deliver(receiver, "OnCollisionExit",
                    [&](Behaviour& behaviour) { behaviour.OnCollisionExit(collision); });
            break;
        }
    };
    // Both reports are made before either is delivered: a handler may destroy the other side.
    Collision forA = CollisionFor(pair, *a, *b);
    Collision forB = CollisionFor(pair.flipped(), *b, *a);
    tell(*a, forA);
    // The second report is dropped if the first side's handlers destroyed either collider, since
    // it refers to both.
    if (!aLife.expired() && !bLife.expired()) {
        tell(*b, forB);
    }
}

} // namespace Quillon
