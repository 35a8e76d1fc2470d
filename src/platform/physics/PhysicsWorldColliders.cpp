// Colliders: creation, shape and state changes, placement on and off bodies, and what they report.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>

namespace Quillon {

namespace {

// Returned by reference for dead handles, so it has to outlive the call.
const ColliderDesc kNoColliderDesc{};

} // namespace

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, const Pose& pose, BodyId bodyId) {
    // Throws before a slot is taken, so a bad layer leaves the world unchanged.
    CheckLayer(desc.layer);
    // A stale body handle is treated like none: the collider is created without a body and its
    // pose is then a world pose.
    BodyRecord* body = bodyId.isValid() ? _impl->FindBody(bodyId) : nullptr;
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
    // A reused slot still carries values from its last collider, so each of these is reset.
    collider.moved = false;
    collider.userData = nullptr;
    collider.childIndex = -1;
    collider.object.reset();
    collider.objectInWorld = false;
    // The shape must exist, and the slot must be in the body's list, before RebuildBody puts the
    // body's shape together.
    _impl->BuildShape(slot);
    ++_impl->liveColliders;
    _impl->ReservePairs();
    if (body != nullptr) {
        body->colliders.push_back(slot);
        _impl->RebuildBody(bodyId.index);
    }
    _impl->RefreshColliderObject(slot);
    return ColliderId{slot, collider.generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        // The object leaves the Bullet world first, while its shape and pointer are still valid.
        _impl->RemoveColliderObject(collider);
        std::uint32_t bodySlot = collider.body;
        collider.alive = false;
        if (bodySlot != kNoSlot) {
            auto& attached = _impl->bodies[bodySlot].colliders;
            // Taken off the list before the rebuild, so the body's new shape is made without this
            // collider. The collider's own shape is freed only after that, because the old body
            // shape may still refer to it.
            attached.erase(std::remove(attached.begin(), attached.end(), id.index), attached.end());
            _impl->RebuildBody(bodySlot);
        }
        _impl->ForgetPairsOf(id.index);
        _impl->ForgetMoved(collider.object.get());
        collider.object.reset();
        collider.shape.reset();
        collider.body = kNoSlot;
        collider.userData = nullptr;
        // Skips 0 on wrap-around, as that generation marks an empty handle.
        collider.generation = collider.generation + 1 == 0 ? 1 : collider.generation + 1;
        _impl->freeColliders.push_back(id.index);
        --_impl->liveColliders;
    });
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return _impl->FindCollider(collider) != nullptr;
}

const ColliderDesc& PhysicsWorld::GetColliderDesc(ColliderId id) const {
    return _impl->WithCollider(
        id, kNoColliderDesc,
        [](const ColliderRecord& collider) -> const ColliderDesc& { return collider.desc; });
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        // Checked before anything changes, so a throw leaves the collider as it was.
        CheckLayer(desc.layer);
        const ColliderDesc& old = collider.desc;
        bool shapeChanged = old.shape != desc.shape || old.center != desc.center || old.size != desc.size ||
                            old.radius != desc.radius || old.height != desc.height ||
                            old.direction != desc.direction || old.scale != desc.scale;
        bool stateChanged =
            old.isTrigger != desc.isTrigger || old.enabled != desc.enabled || old.layer != desc.layer;
        // Setting a value the collider already has costs no rebuild.
        if (!shapeChanged && !stateChanged) {
            return;
        }
        // The old shape may still be referenced by Bullet until the objects are rebuilt.
        _impl->RemoveColliderObject(collider);
        // Declared outside the if so that the old shape lives until the lambda ends, after both
        // the body and the collider object have been refreshed.
        std::unique_ptr<btCollisionShape> oldShape;
        collider.desc = desc;
        if (shapeChanged) {
            oldShape = std::move(collider.shape);
            _impl->BuildShape(id.index);
        }
        if (collider.body != kNoSlot) {
            _impl->RebuildBody(collider.body);
        }
        _impl->RefreshColliderObject(id.index);
    });
}

// This and the next two setters change one field in a copy of the description. UpdateCollider
// compares the copy with the stored one, so editing the stored one directly would hide the change.
void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        ColliderDesc desc = collider.desc;
        desc.enabled = enabled;
        UpdateCollider(id, desc);
    });
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        ColliderDesc desc = collider.desc;
        desc.isTrigger = isTrigger;
        UpdateCollider(id, desc);
    });
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        ColliderDesc desc = collider.desc;
        desc.layer = layer;
        UpdateCollider(id, desc);
    });
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    return _impl->WithCollider(
        id, BodyId{}, [&](const ColliderRecord& collider) { return _impl->BodyIdOf(collider.body); });
}

// Takes one of three paths: an attached collider updates its body or its trigger placement, the
// first move of a free one refreshes its object, and later moves only shift that object.
void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        collider.pose = pose;
        if (collider.body != kNoSlot) {
            // Moving a collider within its body changes the body's shape.
            if (!collider.desc.isTrigger && collider.desc.enabled) {
                _impl->RebuildBody(collider.body);
            } else {
                // A trigger or disabled collider adds nothing to the body's solid shape, so no
                // rebuild is needed.
                _impl->PlaceAttachedTriggers(_impl->bodies[collider.body]);
            }
            return;
        }
        // The flag is set before the refresh so that the object is set up for its new kind.
        // SetColliderBody clears it when the body changes.
        if (!collider.moved) {
            collider.moved = true; // from now on it counts as kinematic
            _impl->RefreshColliderObject(id.index);
            return;
        }
        // A collider with no object in the world keeps just the stored pose.
        if (collider.objectInWorld) {
            btTransform transform = _impl->ShapeWorldTransform(collider);
            collider.object->setWorldTransform(transform);
            collider.object->setInterpolationWorldTransform(transform);
            _impl->MarkMoved(collider.object.get());
        }
    });
}

Pose PhysicsWorld::ColliderPose(ColliderId id) const {
    return _impl->WithCollider(id, Pose{}, [](const ColliderRecord& collider) { return collider.pose; });
}

Pose PhysicsWorld::ColliderWorldPose(ColliderId id) const {
    return _impl->WithCollider(
        id, Pose{}, [&](const ColliderRecord& collider) { return _impl->ColliderWorldPose(collider); });
}

void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId, const Pose& pose) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) {
        // An empty or stale handle finds no body, which detaches the collider.
        BodyRecord* body = _impl->FindBody(bodyId);
        std::uint32_t newSlot = body ? bodyId.index : kNoSlot;
        std::uint32_t oldSlot = collider.body;
        _impl->RemoveColliderObject(collider);
        collider.pose = pose;
        // With the same body, only the pose changes: the list entry and the moved flag stay as
        // they are.
        if (oldSlot != newSlot) {
            collider.body = newSlot;
            collider.moved = false;
            if (oldSlot != kNoSlot) {
                auto& attached = _impl->bodies[oldSlot].colliders;
                attached.erase(std::remove(attached.begin(), attached.end(), id.index), attached.end());
                // The old body is rebuilt after the erase, so its shape no longer includes this
                // collider.
                _impl->RebuildBody(oldSlot);
            }
            if (body != nullptr) {
                body->colliders.push_back(id.index);
            }
        }
        // Also runs when the body stays the same, since the new relative pose changes its shape.
        if (newSlot != kNoSlot) {
            _impl->RebuildBody(newSlot);
        }
        _impl->RefreshColliderObject(id.index);
    });
}

Bounds PhysicsWorld::ColliderBounds(ColliderId id) const {
    return _impl->WithCollider(id, Bounds{}, [&](const ColliderRecord& collider) {
        if (!collider.desc.enabled) {
            return Bounds{_impl->ColliderWorldPose(collider).position, glm::vec3(0.0f)};
        }
        btVector3 lo, hi;
        collider.shape->getAabb(_impl->ShapeWorldTransform(collider), lo, hi);
        // Turns Bullet's two corners into a centre and half sizes: 1 and 5 on an axis become
        // centre 3 and half size 2.
        return Bounds{ToGlm((lo + hi) * 0.5f), ToGlm((hi - lo) * 0.5f)};
    });
}

glm::vec3 PhysicsWorld::ColliderClosestPoint(ColliderId id, glm::vec3 position) const {
    // A dead handle gives back the position itself, the same answer as for a point inside the
    // shape.
    return _impl->WithCollider(id, position, [&](const ColliderRecord& collider) {
        return _impl->ClosestPoint(collider, position);
    });
}

void* PhysicsWorld::ColliderUserData(ColliderId id) const {
    return _impl->WithCollider(id, nullptr, [](const ColliderRecord& collider) { return collider.userData; });
}

// The pointer is only stored and handed back, never freed here; DestroyCollider drops it.
void PhysicsWorld::SetColliderUserData(ColliderId id, void* userData) {
    _impl->WithCollider(id, [&](ColliderRecord& collider) { collider.userData = userData; });
}

} // namespace Quillon
