#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Quillon {

namespace {

constexpr float kDefaultFriction = 0.6f;
constexpr float kMinDimension = 1e-4f;
constexpr float kMinMass = 1e-7f;

const ColliderDesc kNoColliderDesc{};
const BodyDesc kNoBodyDesc{};

// Children of a compound body may sit on different layers; Bullet filters whole objects, so the
// layer matrix is applied again to each pair of child shapes.
bool ChildShapesMayCollide(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    auto* world0 = static_cast<const PhysicsWorld::Impl*>(shape0->getUserPointer());
    auto* world1 = static_cast<const PhysicsWorld::Impl*>(shape1->getUserPointer());
    if (world0 == nullptr || world0 != world1) {
        return true;
    }
    const auto& collider0 = world0->colliders[static_cast<std::uint32_t>(shape0->getUserIndex())];
    const auto& collider1 = world0->colliders[static_cast<std::uint32_t>(shape1->getUserIndex())];
    return world0->LayersCollide(collider0.desc.layer, collider1.desc.layer);
}

// Bullet scales velocity by (1 - d) per second; an engine's drag slows by drag * v. The two agree
// for small steps when d = 1 - e^-drag.
float BulletDamping(float drag) {
    return 1.0f - std::exp(-std::max(drag, 0.0f));
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("physics layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(kLayerCount - 1));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Impl: construction and lookups

PhysicsWorld::Impl::Impl() {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    // A dbvt finds pairs as objects move (O(log n) per object); a sweep-and-prune steps ~30% faster
    // with hundreds of movers but pays O(n) per object added or removed, which level loads and
    // pooled objects do all the time.
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(ToBt(gravity));
    // Static objects never move on their own: their bounds are refreshed when we move them.
    world->setForceUpdateAllAabbs(false);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    gCompoundChildShapePairCallback = &ChildShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayCollide;
    std::fill(std::begin(collisionMatrix), std::end(collisionMatrix), 0xffffffffu);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& collider : colliders) {
        if (collider.objectInWorld) {
            world->removeRigidBody(collider.object.get());
        }
    }
    for (auto& body : bodies) {
        if (body.inWorld) {
            world->removeRigidBody(body.rigid.get());
        }
    }
}

ColliderRecord* PhysicsWorld::Impl::FindCollider(ColliderId id) {
    if (!id.IsValid() || id.index >= colliders.size()) {
        return nullptr;
    }
    ColliderRecord& record = colliders[id.index];
    return record.alive && record.generation == id.generation ? &record : nullptr;
}

const ColliderRecord* PhysicsWorld::Impl::FindCollider(ColliderId id) const {
    return const_cast<Impl*>(this)->FindCollider(id);
}

BodyRecord* PhysicsWorld::Impl::FindBody(BodyId id) {
    if (!id.IsValid() || id.index >= bodies.size()) {
        return nullptr;
    }
    BodyRecord& record = bodies[id.index];
    return record.alive && record.generation == id.generation ? &record : nullptr;
}

const BodyRecord* PhysicsWorld::Impl::FindBody(BodyId id) const {
    return const_cast<Impl*>(this)->FindBody(id);
}

// ---------------------------------------------------------------------------------------------
// Impl: state

Motion PhysicsWorld::Impl::MotionOf(const ColliderRecord& collider) const {
    if (collider.body == kNoSlot) {
        return collider.moved ? Motion::Kinematic : Motion::Static;
    }
    return bodies[collider.body].desc.isKinematic ? Motion::Kinematic : Motion::Dynamic;
}

bool PhysicsWorld::Impl::LayersCollide(int layer1, int layer2) const {
    return (collisionMatrix[layer1] & (1u << layer2)) != 0;
}

bool PhysicsWorld::Impl::ColliderActive(const ColliderRecord& collider) const {
    return collider.alive && collider.desc.enabled;
}

ObjectFilter PhysicsWorld::Impl::FilterOf(const btCollisionObject* object) const {
    ObjectFilter filter;
    auto slot = static_cast<std::uint32_t>(object->getUserIndex());
    switch (object->getUserIndex2()) {
    case kColliderObject: {
        const ColliderRecord& collider = colliders[slot];
        filter.layerBits = 1u << collider.desc.layer;
        filter.collidesWith = collisionMatrix[collider.desc.layer];
        filter.motion = MotionOf(collider);
        filter.trigger = collider.desc.isTrigger;
        filter.body = collider.body;
        break;
    }
    case kBodyObject: {
        const BodyRecord& body = bodies[slot];
        filter.layerBits = body.layerBits;
        filter.collidesWith = body.collidesWith;
        filter.motion = body.desc.isKinematic ? Motion::Kinematic : Motion::Dynamic;
        filter.body = slot;
        break;
    }
    default:
        break; // not ours (a query's probe): no layers, meets nothing
    }
    return filter;
}

bool PhysicsWorld::Impl::PairAllowed(const ObjectFilter& a, const ObjectFilter& b) const {
    if (a.body != kNoSlot && a.body == b.body) {
        return false;
    }
    if ((a.collidesWith & b.layerBits) == 0 || (b.collidesWith & a.layerBits) == 0) {
        return false;
    }
    // The pairings an engine reports; everything else is never even tested.
    if (a.trigger || b.trigger) {
        return a.motion != Motion::Static || b.motion != Motion::Static;
    }
    return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return _impl.PairAllowed(_impl.FilterOf(object0), _impl.FilterOf(object1));
}

std::uint32_t PhysicsWorld::Impl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    auto slot = static_cast<std::uint32_t>(object->getUserIndex());
    switch (object->getUserIndex2()) {
    case kColliderObject:
        return slot;
    case kBodyObject: {
        const auto& children = bodies[slot].children;
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size()) {
            return children[static_cast<std::size_t>(childIndex)];
        }
        return children.size() == 1 ? children[0] : kNoSlot;
    }
    default:
        return kNoSlot;
    }
}

bool PhysicsWorld::Impl::IsTriggerObject(const btCollisionObject* object) const {
    return object->getUserIndex2() == kColliderObject &&
           colliders[static_cast<std::uint32_t>(object->getUserIndex())].desc.isTrigger;
}

// ---------------------------------------------------------------------------------------------
// Impl: poses

Pose PhysicsWorld::Impl::BodyPose(const BodyRecord& body) const {
    const btTransform& t = body.rigid->getWorldTransform();
    Pose pose;
    pose.rotation = glm::normalize(ToGlm(t.getRotation()));
    pose.position = ToGlm(t.getOrigin()) - pose.rotation * body.centerOfMass;
    return pose;
}

btTransform PhysicsWorld::Impl::BodyWorldTransform(const BodyRecord& body, const Pose& pose) const {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * body.centerOfMass));
}

Pose PhysicsWorld::Impl::ColliderWorldPose(const ColliderRecord& collider) const {
    if (collider.body == kNoSlot) {
        return collider.pose;
    }
    Pose bodyPose = BodyPose(bodies[collider.body]);
    return Pose{bodyPose.position + bodyPose.rotation * collider.pose.position,
                glm::normalize(bodyPose.rotation * collider.pose.rotation)};
}

btTransform PhysicsWorld::Impl::ShapeWorldTransform(const ColliderRecord& collider) const {
    Pose pose = ColliderWorldPose(collider);
    return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * collider.shapeOffset));
}

glm::vec3 PhysicsWorld::Impl::ClosestPoint(const ColliderRecord& collider, glm::vec3 point) const {
    btTransform transform = ShapeWorldTransform(collider);
    glm::vec3 local = ToGlm(transform.invXform(ToBt(point)));
    glm::vec3 nearest = local;
    switch (collider.desc.shape) {
    case ColliderShape::Box: {
        glm::vec3 half = ToGlm(static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin());
        nearest = glm::clamp(local, -half, half);
        break;
    }
    case ColliderShape::Sphere: {
        float radius = static_cast<const btSphereShape&>(*collider.shape).getRadius();
        if (glm::length(local) > radius) {
            nearest = glm::normalize(local) * radius;
        }
        break;
    }
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const btCapsuleShape&>(*collider.shape);
        int axis = capsule.getUpAxis();
        glm::vec3 onAxis(0.0f);
        onAxis[axis] = std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
        glm::vec3 away = local - onAxis;
        if (glm::length(away) > capsule.getRadius()) {
            nearest = onAxis + glm::normalize(away) * capsule.getRadius();
        }
        break;
    }
    }
    return ToGlm(transform(ToBt(nearest)));
}

// ---------------------------------------------------------------------------------------------
// Impl: keeping Bullet in step

void PhysicsWorld::Impl::BuildShape(std::uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    const ColliderDesc& desc = collider.desc;
    glm::vec3 scale = glm::abs(desc.scale);
    collider.shapeOffset = desc.center * desc.scale;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (desc.shape) {
    case ColliderShape::Box: {
        glm::vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, glm::vec3(kMinDimension));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin sits inside the box; keep it well inside thin boxes.
        box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
        collider.volume = 8.0f * half.x * half.y * half.z;
        collider.shape = std::move(box);
        break;
    }
    case ColliderShape::Sphere: {
        float radius = std::max(std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z}), kMinDimension);
        collider.shape = std::make_unique<btSphereShape>(radius);
        collider.volume = 4.0f / 3.0f * pi * radius * radius * radius;
        break;
    }
    case ColliderShape::Capsule: {
        int axis = std::clamp(desc.direction, 0, 2);
        float axisScale = scale[axis];
        float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        float radius = std::max(std::abs(desc.radius) * radialScale, kMinDimension);
        // The height includes both caps; shorter than its diameter, a capsule is a sphere.
        float cylinder = std::max(std::abs(desc.height) * axisScale - 2.0f * radius, 0.0f);
        if (axis == 0) {
            collider.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        } else if (axis == 1) {
            collider.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        } else {
            collider.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        }
        collider.volume = pi * radius * radius * cylinder + 4.0f / 3.0f * pi * radius * radius * radius;
        break;
    }
    }
    collider.shape->setUserPointer(this);
    collider.shape->setUserIndex(static_cast<int>(slot));
}

void PhysicsWorld::Impl::MarkMoved(btCollisionObject* object) {
    if (object->getUserIndex3() != 1) {
        object->setUserIndex3(1);
        movedObjects.push_back(object);
    }
}

void PhysicsWorld::Impl::ForgetMoved(btCollisionObject* object) {
    if (object != nullptr && object->getUserIndex3() == 1) {
        std::erase(movedObjects, object);
    }
}

void PhysicsWorld::Impl::RefreshMovedBounds(bool activeOnesToo) const {
    for (btCollisionObject* object : movedObjects) {
        object->setUserIndex3(0);
        if (object->getBroadphaseHandle() != nullptr && (activeOnesToo || !object->isActive())) {
            world->updateSingleAabb(object);
        }
    }
    movedObjects.clear();
}

void PhysicsWorld::Impl::RemoveColliderObject(ColliderRecord& collider) {
    if (collider.objectInWorld) {
        world->removeRigidBody(collider.object.get());
        collider.objectInWorld = false;
    }
}

// Gives a collider its own Bullet object when it needs one (no body, or a trigger on a body) and
// re-adds it, so its broadphase pairs are filtered again with its current state.
void PhysicsWorld::Impl::RefreshColliderObject(std::uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    RemoveColliderObject(collider);
    bool needsObject = ColliderActive(collider) && (collider.body == kNoSlot || collider.desc.isTrigger);
    if (!needsObject) {
        return;
    }
    if (!collider.object) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, collider.shape.get());
        info.m_friction = kDefaultFriction;
        collider.object = std::make_unique<btRigidBody>(info);
        collider.object->setUserIndex(static_cast<int>(slot));
        collider.object->setUserIndex2(kColliderObject);
    }
    btRigidBody& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    Motion motion = MotionOf(collider);
    if (collider.desc.isTrigger) {
        // Triggers stay awake: a sleeping pair is never tested, and its cleared contacts would read
        // as an exit.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else if (motion == Motion::Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object.forceActivationState(ACTIVE_TAG);
    }
    object.setCollisionFlags(flags);
    btTransform transform = ShapeWorldTransform(collider);
    object.setWorldTransform(transform);
    object.setInterpolationWorldTransform(transform);
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
    world->addRigidBody(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    collider.objectInWorld = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRecord& body) {
    if (body.inWorld) {
        world->removeRigidBody(body.rigid.get());
        body.inWorld = false;
    }
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& body) {
    world->addRigidBody(body.rigid.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
}

void PhysicsWorld::Impl::ApplyBodyMotion(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.desc.isKinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        float mass = std::max(body.desc.mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (body.children.empty()) {
            float r = 0.5f; // a body without colliders turns like a small ball
            inertia = btVector3(1, 1, 1) * (0.4f * mass * r * r);
        } else {
            body.compound->calculateLocalInertia(mass, inertia);
        }
        rigid.setCollisionFlags(flags);
        rigid.setMassProps(mass, inertia);
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    rigid.updateInertiaTensor();
    if (body.desc.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBt(gravity));
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    rigid.setDamping(BulletDamping(body.desc.drag), BulletDamping(body.desc.angularDrag));
}

// Rebuilds a body's compound from its enabled solid colliders, moves its centre of mass to their
// volume-weighted centre, and re-adds it so its pairs are filtered again.
void PhysicsWorld::Impl::RebuildBody(std::uint32_t bodySlot) {
    BodyRecord& body = bodies[bodySlot];
    Pose pose = BodyPose(body);
    RemoveBodyFromWorld(body);

    body.children.clear();
    body.layerBits = 0;
    body.collidesWith = 0;
    glm::vec3 weighted(0.0f);
    float totalVolume = 0.0f;
    for (std::uint32_t slot : body.colliders) {
        ColliderRecord& collider = colliders[slot];
        collider.childIndex = -1;
        if (!ColliderActive(collider) || collider.desc.isTrigger) {
            continue;
        }
        body.children.push_back(slot);
        body.layerBits |= 1u << collider.desc.layer;
        body.collidesWith |= collisionMatrix[collider.desc.layer];
        glm::vec3 centre = collider.pose.position + collider.pose.rotation * collider.shapeOffset;
        weighted += centre * collider.volume;
        totalVolume += collider.volume;
    }
    body.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f);

    body.compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree*/ body.children.size() > 4);
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        ColliderRecord& collider = colliders[body.children[i]];
        collider.childIndex = static_cast<int>(i);
        glm::vec3 centre = collider.pose.position + collider.pose.rotation * collider.shapeOffset;
        btTransform local(ToBt(collider.pose.rotation), ToBt(centre - body.centerOfMass));
        body.compound->addChildShape(local, collider.shape.get());
    }
    body.rigid->setCollisionShape(body.children.empty() ? static_cast<btCollisionShape*>(&placeholderShape)
                                                        : body.compound.get());
    ApplyBodyMotion(body);
    btTransform transform = BodyWorldTransform(body, pose);
    body.rigid->setWorldTransform(transform);
    body.rigid->setInterpolationWorldTransform(transform);
    AddBodyToWorld(body);
    PlaceAttachedTriggers(body);
}

void PhysicsWorld::Impl::PlaceAttachedTriggers(const BodyRecord& body) {
    for (std::uint32_t slot : body.colliders) {
        ColliderRecord& collider = colliders[slot];
        if (collider.objectInWorld) {
            btTransform transform = ShapeWorldTransform(collider);
            collider.object->setWorldTransform(transform);
            collider.object->setInterpolationWorldTransform(transform);
            MarkMoved(collider.object.get());
        }
    }
}

// After a change of the layer matrix, every pair is filtered again.
void PhysicsWorld::Impl::RefreshAllPairs() {
    for (std::uint32_t slot = 0; slot < colliders.size(); ++slot) {
        if (colliders[slot].alive) {
            RefreshColliderObject(slot);
        }
    }
    for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
        if (bodies[slot].alive) {
            RebuildBody(slot);
        }
    }
    matrixChanged = false;
}

// ---------------------------------------------------------------------------------------------
// PhysicsWorld: settings

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return _impl->gravity;
}

void PhysicsWorld::gravity(glm::vec3 value) {
    _impl->gravity = value;
    _impl->world->setGravity(ToBt(value));
    for (auto& body : _impl->bodies) {
        if (body.alive && body.desc.useGravity) {
            body.rigid->setGravity(ToBt(value));
            body.rigid->activate(true);
        }
    }
}

bool PhysicsWorld::queriesHitTriggers() const {
    return _impl->queriesHitTriggers;
}
void PhysicsWorld::queriesHitTriggers(bool value) {
    _impl->queriesHitTriggers = value;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    std::uint32_t before1 = _impl->collisionMatrix[layer1];
    if (ignore) {
        _impl->collisionMatrix[layer1] &= ~(1u << layer2);
        _impl->collisionMatrix[layer2] &= ~(1u << layer1);
    } else {
        _impl->collisionMatrix[layer1] |= 1u << layer2;
        _impl->collisionMatrix[layer2] |= 1u << layer1;
    }
    if (_impl->collisionMatrix[layer1] != before1) {
        _impl->matrixChanged = true;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return !_impl->LayersCollide(layer1, layer2);
}

void PhysicsWorld::SetContactListener(ContactListener* listener) {
    _impl->listener = listener;
}

// ---------------------------------------------------------------------------------------------
// PhysicsWorld: bodies

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc, const Pose& pose) {
    std::uint32_t slot;
    if (!_impl->freeBodies.empty()) {
        slot = _impl->freeBodies.back();
        _impl->freeBodies.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_impl->bodies.size());
        _impl->bodies.emplace_back();
    }
    BodyRecord& body = _impl->bodies[slot];
    body.alive = true;
    body.desc = desc;
    body.colliders.clear();
    body.children.clear();
    body.centerOfMass = glm::vec3(0.0f);
    body.stepStartVelocity = glm::vec3(0.0f);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &_impl->placeholderShape);
    info.m_friction = kDefaultFriction;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserIndex(static_cast<int>(slot));
    body.rigid->setUserIndex2(kBodyObject);
    body.rigid->setWorldTransform(ToBt(pose));
    ++_impl->liveBodies;
    _impl->RebuildBody(slot);
    return BodyId{slot, body.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr) {
        return;
    }
    std::vector<std::uint32_t> attached = body->colliders;
    for (std::uint32_t slot : attached) {
        ColliderRecord& collider = _impl->colliders[slot];
        collider.pose = _impl->ColliderWorldPose(collider);
        collider.body = kNoSlot;
        collider.childIndex = -1;
        collider.moved = false;
    }
    _impl->RemoveBodyFromWorld(*body);
    body->colliders.clear();
    body->children.clear();
    _impl->ForgetMoved(body->rigid.get());
    body->rigid.reset();
    body->compound.reset();
    body->alive = false;
    body->generation = body->generation + 1 == 0 ? 1 : body->generation + 1;
    _impl->freeBodies.push_back(id.index);
    --_impl->liveBodies;
    for (std::uint32_t slot : attached) {
        _impl->RefreshColliderObject(slot);
    }
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return _impl->FindBody(body) != nullptr;
}

const BodyDesc& PhysicsWorld::GetBodyDesc(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body ? body->desc : kNoBodyDesc;
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body ? _impl->BodyPose(*body) : Pose{};
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr) {
        return;
    }
    btTransform transform = _impl->BodyWorldTransform(*body, pose);
    body->rigid->setWorldTransform(transform);
    body->rigid->setInterpolationWorldTransform(transform);
    if (!body->desc.isKinematic) {
        body->rigid->activate(true);
    }
    _impl->MarkMoved(body->rigid.get());
    _impl->PlaceAttachedTriggers(*body);
}

void PhysicsWorld::SetBodyMass(BodyId id, float mass) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.mass == mass) {
        return;
    }
    body->desc.mass = mass;
    _impl->ApplyBodyMotion(*body);
}

void PhysicsWorld::SetBodyKinematic(BodyId id, bool isKinematic) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.isKinematic == isKinematic) {
        return;
    }
    body->desc.isKinematic = isKinematic;
    // Bullet keeps static and moving bodies in different lists, and the pair filter depends on
    // the motion: the body and its triggers go through the world again.
    _impl->RebuildBody(id.index);
    for (std::uint32_t slot : body->colliders) {
        if (_impl->colliders[slot].desc.isTrigger) {
            _impl->RefreshColliderObject(slot);
        }
    }
}

void PhysicsWorld::SetBodyUseGravity(BodyId id, bool useGravity) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.useGravity == useGravity) {
        return;
    }
    body->desc.useGravity = useGravity;
    _impl->ApplyBodyMotion(*body);
}

void PhysicsWorld::SetBodyDamping(BodyId id, float drag, float angularDrag) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr) {
        return;
    }
    body->desc.drag = drag;
    body->desc.angularDrag = angularDrag;
    body->rigid->setDamping(BulletDamping(drag), BulletDamping(angularDrag));
}

glm::vec3 PhysicsWorld::BodyVelocity(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetBodyVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr) {
        return;
    }
    body->rigid->setLinearVelocity(ToBt(velocity));
    if (!body->desc.isKinematic) {
        body->rigid->activate(true);
    }
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetBodyAngularVelocity(BodyId id, glm::vec3 angularVelocity) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr) {
        return;
    }
    body->rigid->setAngularVelocity(ToBt(angularVelocity));
    if (!body->desc.isKinematic) {
        body->rigid->activate(true);
    }
}

glm::vec3 PhysicsWorld::BodyWorldCenterOfMass(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body ? ToGlm(body->rigid->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

bool PhysicsWorld::BodyIsSleeping(BodyId id) const {
    const BodyRecord* body = _impl->FindBody(id);
    return body != nullptr && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUpBody(BodyId id) {
    BodyRecord* body = _impl->FindBody(id);
    if (body != nullptr && !body->desc.isKinematic) {
        body->rigid->activate(true);
    }
}

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.isKinematic) {
        return;
    }
    btRigidBody& rigid = *body->rigid;
    float mass = std::max(body->desc.mass, kMinMass);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(ToBt(force));
        break;
    case ForceMode::Acceleration:
        rigid.applyCentralForce(ToBt(force * mass));
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(ToBt(force));
        break;
    case ForceMode::VelocityChange:
        rigid.applyCentralImpulse(ToBt(force * mass));
        break;
    }
    rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.isKinematic) {
        return;
    }
    btRigidBody& rigid = *body->rigid;
    switch (mode) {
    case ForceMode::Force:
        rigid.applyTorque(ToBt(torque));
        break;
    case ForceMode::Impulse:
        rigid.applyTorqueImpulse(ToBt(torque));
        break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // Mass-independent: scale by the inertia tensor (the inverse of Bullet's inverse one).
        btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld();
        if (std::abs(inertia.determinant()) > 1e-12f) {
            inertia = inertia.inverse();
        }
        btVector3 scaled = inertia * ToBt(torque);
        if (mode == ForceMode::Acceleration) {
            rigid.applyTorque(scaled);
        } else {
            rigid.applyTorqueImpulse(scaled);
        }
        break;
    }
    }
    rigid.activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 position, ForceMode mode) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.isKinematic) {
        return;
    }
    btRigidBody& rigid = *body->rigid;
    btVector3 relative = ToBt(position) - rigid.getWorldTransform().getOrigin();
    float mass = std::max(body->desc.mass, kMinMass);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyForce(ToBt(force), relative);
        break;
    case ForceMode::Acceleration:
        rigid.applyForce(ToBt(force * mass), relative);
        break;
    case ForceMode::Impulse:
        rigid.applyImpulse(ToBt(force), relative);
        break;
    case ForceMode::VelocityChange:
        rigid.applyImpulse(ToBt(force * mass), relative);
        break;
    }
    rigid.activate(true);
}

void PhysicsWorld::AddExplosionForce(BodyId id, float explosionForce, glm::vec3 explosionPosition,
                                     float explosionRadius, float upwardsModifier, ForceMode mode) {
    BodyRecord* body = _impl->FindBody(id);
    if (body == nullptr || body->desc.isKinematic) {
        return;
    }
    glm::vec3 centreOfMass = ToGlm(body->rigid->getWorldTransform().getOrigin());
    glm::vec3 nearest = centreOfMass;
    float nearestDistance2 = std::numeric_limits<float>::infinity();
    for (std::uint32_t slot : body->children) {
        glm::vec3 point = _impl->ClosestPoint(_impl->colliders[slot], explosionPosition);
        glm::vec3 offset = point - explosionPosition;
        if (float distance2 = glm::dot(offset, offset); distance2 < nearestDistance2) {
            nearestDistance2 = distance2;
            nearest = point;
        }
    }
    float distance = glm::length(nearest - explosionPosition);
    float falloff = 1.0f;
    if (explosionRadius > 0.0f) {
        if (distance > explosionRadius) {
            return;
        }
        falloff = 1.0f - distance / explosionRadius;
    }
    glm::vec3 apparentCentre = explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = nearest - apparentCentre;
    if (glm::dot(direction, direction) < 1e-10f) {
        direction = centreOfMass - apparentCentre; // the blast is inside the body's bounds
    }
    if (glm::dot(direction, direction) < 1e-10f) {
        direction = glm::vec3(0.0f, 1.0f, 0.0f);
    }
    AddForceAtPosition(id, glm::normalize(direction) * (explosionForce * falloff), nearest, mode);
}

// ---------------------------------------------------------------------------------------------
// PhysicsWorld: colliders

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, const Pose& pose, BodyId bodyId) {
    CheckLayer(desc.layer);
    BodyRecord* body = bodyId.IsValid() ? _impl->FindBody(bodyId) : nullptr;
    std::uint32_t slot;
    if (!_impl->freeColliders.empty()) {
        slot = _impl->freeColliders.back();
        _impl->freeColliders.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_impl->colliders.size());
        _impl->colliders.emplace_back();
    }
    ColliderRecord& collider = _impl->colliders[slot];
    collider.alive = true;
    collider.desc = desc;
    collider.pose = pose;
    collider.body = body ? bodyId.index : kNoSlot;
    collider.moved = false;
    collider.userData = nullptr;
    collider.childIndex = -1;
    collider.object.reset();
    collider.objectInWorld = false;
    _impl->BuildShape(slot);
    ++_impl->liveColliders;
    if (body != nullptr) {
        body->colliders.push_back(slot);
        _impl->RebuildBody(bodyId.index);
    }
    _impl->RefreshColliderObject(slot);
    return ColliderId{slot, collider.generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* collider = _impl->FindCollider(id);
    if (collider == nullptr) {
        return;
    }
    _impl->RemoveColliderObject(*collider);
    std::uint32_t bodySlot = collider->body;
    collider->alive = false;
    if (bodySlot != kNoSlot) {
        auto& attached = _impl->bodies[bodySlot].colliders;
        attached.erase(std::remove(attached.begin(), attached.end(), id.index), attached.end());
        _impl->RebuildBody(bodySlot);
    }
    _impl->ForgetPairsOf(id.index);
    _impl->ForgetMoved(collider->object.get());
    collider->object.reset();
    collider->shape.reset();
    collider->body = kNoSlot;
    collider->userData = nullptr;
    collider->generation = collider->generation + 1 == 0 ? 1 : collider->generation + 1;
    _impl->freeColliders.push_back(id.index);
    --_impl->liveColliders;
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return _impl->FindCollider(collider) != nullptr;
}

const ColliderDesc& PhysicsWorld::GetColliderDesc(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? collider->desc : kNoColliderDesc;
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    ColliderRecord* collider = _impl->FindCollider(id);
    if (collider == nullptr) {
        return;
    }
    CheckLayer(desc.layer);
    const ColliderDesc& old = collider->desc;
    bool shapeChanged = old.shape != desc.shape || old.center != desc.center || old.size != desc.size ||
                        old.radius != desc.radius || old.height != desc.height ||
                        old.direction != desc.direction || old.scale != desc.scale;
    bool stateChanged =
        old.isTrigger != desc.isTrigger || old.enabled != desc.enabled || old.layer != desc.layer;
    if (!shapeChanged && !stateChanged) {
        return;
    }
    // The old shape may still be referenced by Bullet until the objects are rebuilt.
    _impl->RemoveColliderObject(*collider);
    std::unique_ptr<btCollisionShape> oldShape;
    collider->desc = desc;
    if (shapeChanged) {
        oldShape = std::move(collider->shape);
        _impl->BuildShape(id.index);
    }
    if (collider->body != kNoSlot) {
        _impl->RebuildBody(collider->body);
    }
    _impl->RefreshColliderObject(id.index);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    if (const ColliderRecord* collider = _impl->FindCollider(id)) {
        ColliderDesc desc = collider->desc;
        desc.enabled = enabled;
        UpdateCollider(id, desc);
    }
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    if (const ColliderRecord* collider = _impl->FindCollider(id)) {
        ColliderDesc desc = collider->desc;
        desc.isTrigger = isTrigger;
        UpdateCollider(id, desc);
    }
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    if (const ColliderRecord* collider = _impl->FindCollider(id)) {
        ColliderDesc desc = collider->desc;
        desc.layer = layer;
        UpdateCollider(id, desc);
    }
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? _impl->BodyIdOf(collider->body) : BodyId{};
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderRecord* collider = _impl->FindCollider(id);
    if (collider == nullptr) {
        return;
    }
    collider->pose = pose;
    if (collider->body != kNoSlot) {
        // Moving a collider within its body changes the body's shape.
        if (!collider->desc.isTrigger && collider->desc.enabled) {
            _impl->RebuildBody(collider->body);
        } else {
            _impl->PlaceAttachedTriggers(_impl->bodies[collider->body]);
        }
        return;
    }
    if (!collider->moved) {
        collider->moved = true; // from now on it counts as kinematic
        _impl->RefreshColliderObject(id.index);
        return;
    }
    if (collider->objectInWorld) {
        btTransform transform = _impl->ShapeWorldTransform(*collider);
        collider->object->setWorldTransform(transform);
        collider->object->setInterpolationWorldTransform(transform);
        _impl->MarkMoved(collider->object.get());
    }
}

Pose PhysicsWorld::ColliderPose(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? collider->pose : Pose{};
}

Pose PhysicsWorld::ColliderWorldPose(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? _impl->ColliderWorldPose(*collider) : Pose{};
}

void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId, const Pose& pose) {
    ColliderRecord* collider = _impl->FindCollider(id);
    if (collider == nullptr) {
        return;
    }
    BodyRecord* body = _impl->FindBody(bodyId);
    std::uint32_t newSlot = body ? bodyId.index : kNoSlot;
    std::uint32_t oldSlot = collider->body;
    _impl->RemoveColliderObject(*collider);
    collider->pose = pose;
    if (oldSlot != newSlot) {
        collider->body = newSlot;
        collider->moved = false;
        if (oldSlot != kNoSlot) {
            auto& attached = _impl->bodies[oldSlot].colliders;
            attached.erase(std::remove(attached.begin(), attached.end(), id.index), attached.end());
            _impl->RebuildBody(oldSlot);
        }
        if (body != nullptr) {
            body->colliders.push_back(id.index);
        }
    }
    if (newSlot != kNoSlot) {
        _impl->RebuildBody(newSlot);
    }
    _impl->RefreshColliderObject(id.index);
}

Bounds PhysicsWorld::ColliderBounds(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    if (collider == nullptr) {
        return Bounds{};
    }
    if (!collider->desc.enabled) {
        return Bounds{_impl->ColliderWorldPose(*collider).position, glm::vec3(0.0f)};
    }
    btVector3 lo, hi;
    collider->shape->getAabb(_impl->ShapeWorldTransform(*collider), lo, hi);
    return Bounds{ToGlm((lo + hi) * 0.5f), ToGlm((hi - lo) * 0.5f)};
}

glm::vec3 PhysicsWorld::ColliderClosestPoint(ColliderId id, glm::vec3 position) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? _impl->ClosestPoint(*collider, position) : position;
}

void* PhysicsWorld::ColliderUserData(ColliderId id) const {
    const ColliderRecord* collider = _impl->FindCollider(id);
    return collider ? collider->userData : nullptr;
}

void PhysicsWorld::SetColliderUserData(ColliderId id, void* userData) {
    if (ColliderRecord* collider = _impl->FindCollider(id)) {
        collider->userData = userData;
    }
}

int PhysicsWorld::colliderCount() const {
    return _impl->liveColliders;
}
int PhysicsWorld::bodyCount() const {
    return _impl->liveBodies;
}

} // namespace Quillon
