// Keeping Bullet in step with our records of colliders and bodies: construction, lookups, the pair
// filter, poses and rebuilding Bullet objects after a change.

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillon {

namespace {

constexpr float kMinDimension = 1e-4f;
constexpr float kBroadphaseMargin = 0.3f;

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
    // A moving object's tree leaf is its bounds grown by this margin; only when it leaves the leaf
    // is the leaf moved and checked against the others for new pairs. Bullet's 5 cm made each
    // walker of a dense crowd do that nearly every step; 30 cm lets it walk a while first, at the
    // cost of pairs whose bounds are up to the margin apart, which the narrowphase turns away.
    // Bullet keeps the margin in a global: every world of the process uses the same.
    gDbvtMargin = kBroadphaseMargin;
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(ToBt(gravity));
    // Static objects never move on their own: their bounds are refreshed when we move them.
    world->setForceUpdateAllAabbs(false);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    dispatcher->setNearCallback(&NearCallback);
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
    if (!id.isValid() || id.index >= colliders.size()) {
        return nullptr;
    }
    ColliderRecord& record = colliders[id.index];
    return record.alive && record.generation == id.generation ? &record : nullptr;
}

const ColliderRecord* PhysicsWorld::Impl::FindCollider(ColliderId id) const {
    return const_cast<Impl*>(this)->FindCollider(id);
}

BodyRecord* PhysicsWorld::Impl::FindBody(BodyId id) {
    if (!id.isValid() || id.index >= bodies.size()) {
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

bool PhysicsWorld::Impl::ChildShapesMayCollide(const btCollisionShape* shape0,
                                               const btCollisionShape* shape1) {
    auto* world0 = static_cast<const Impl*>(shape0->getUserPointer());
    auto* world1 = static_cast<const Impl*>(shape1->getUserPointer());
    if (world0 == nullptr || world0 != world1) {
        return true;
    }
    const auto& collider0 = world0->colliders[static_cast<std::uint32_t>(shape0->getUserIndex())];
    const auto& collider1 = world0->colliders[static_cast<std::uint32_t>(shape1->getUserIndex())];
    return world0->LayersCollide(collider0.desc.layer, collider1.desc.layer);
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

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                             btBroadphaseProxy* proxy1) const {
    // The proxies carry their object's layers and what those meet (set as objects are added): most pairs a
    // crowd makes are layers that never meet, turned away here without reading the records.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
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
    world->addRigidBody(&object, static_cast<int>(1u << collider.desc.layer),
                        static_cast<int>(collisionMatrix[collider.desc.layer]));
    collider.objectInWorld = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRecord& body) {
    if (body.inWorld) {
        world->removeRigidBody(body.rigid.get());
        body.inWorld = false;
    }
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& body) {
    // Layers on the proxy for the pair filter; an object is re-added whenever they change.
    world->addRigidBody(body.rigid.get(), static_cast<int>(body.layerBits),
                        static_cast<int>(body.collidesWith));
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

} // namespace Quillon
