// Rigid bodies: creation, placement, mass and motion settings, velocities and forces.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillon {

namespace {

// GetBodyDesc returns a reference, so the default for a dead handle must outlive the call.
const BodyDesc kNoBodyDesc{};

} // namespace

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc, const Pose& pose) {
    // The slot freed last is reused first. DestroyBody has already changed its generation, so
    // older handles to the same index do not match the new body.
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
    // No motion state is passed, so Bullet has no callback to fetch the pose from and the
    // transform is set directly below.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &_impl->placeholderShape);
    info.m_friction = kDefaultFriction;
    body.rigid = std::make_unique<btRigidBody>(info);
    // The user indices lead from a Bullet object back to its record: the slot, and a tag for the
    // kind of object.
    body.rigid->setUserIndex(static_cast<int>(slot));
    body.rigid->setUserIndex2(kBodyObject);
    // The centre of mass was just set to zero, so here the body's pose and Bullet's transform
    // coincide. Later placements go through BodyWorldTransform.
    body.rigid->setWorldTransform(ToBt(pose));
    ++_impl->liveBodies;
    _impl->RebuildBody(slot);
    return BodyId{slot, body.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        // A copy, because the body's own list is cleared before the second loop needs the slots
        // again.
        std::vector<std::uint32_t> attached = body.colliders;
        for (std::uint32_t slot : attached) {
            ColliderRecord& collider = _impl->colliders[slot];
            // The world pose has to be worked out while the collider still points at its body.
            // Once body is kNoSlot, the stored pose is read as a world pose.
            collider.pose = _impl->ColliderWorldPose(collider);
            collider.body = kNoSlot;
            collider.childIndex = -1;
            // The collider starts over as static and becomes kinematic when it is next moved.
            collider.moved = false;
        }
        // The Bullet world keeps raw pointers, so the rigid body leaves it before being freed.
        // ForgetMoved also needs the pointer and therefore runs before the reset.
        _impl->RemoveBodyFromWorld(body);
        body.colliders.clear();
        body.children.clear();
        _impl->ForgetMoved(body.rigid.get());
        body.rigid.reset();
        body.compound.reset();
        body.alive = false;
        // Skips 0 on wrap-around, since generation 0 means no body: 4294967295 is followed by 1.
        body.generation = body.generation + 1 == 0 ? 1 : body.generation + 1;
        _impl->freeBodies.push_back(id.index);
        --_impl->liveBodies;
        // Runs last, when the colliders no longer refer to the body and can get objects of their
        // own.
        for (std::uint32_t slot : attached) {
            _impl->RefreshColliderObject(slot);
        }
    });
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return _impl->FindBody(body) != nullptr;
}

const BodyDesc& PhysicsWorld::GetBodyDesc(BodyId id) const {
    return _impl->WithBody(id, kNoBodyDesc,
                           [](const BodyRecord& body) -> const BodyDesc& { return body.desc; });
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    return _impl->WithBody(id, Pose{}, [&](const BodyRecord& body) { return _impl->BodyPose(body); });
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        // Bullet places a body by its centre of mass, which can differ from the pose's origin, so
        // the pose is converted first.
        btTransform transform = _impl->BodyWorldTransform(body, pose);
        body.rigid->setWorldTransform(transform);
        // Bullet interpolates from this second transform; left at the old place, it would make the
        // teleport look like motion.
        body.rigid->setInterpolationWorldTransform(transform);
        if (!body.desc.isKinematic) {
            body.rigid->activate(true);
        }
        _impl->MarkMoved(body.rigid.get());
        // Attached triggers are not part of the rigid body's shape, so they do not follow it by
        // themselves.
        _impl->PlaceAttachedTriggers(body);
    });
}

void PhysicsWorld::SetBodyMass(BodyId id, float mass) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.mass != mass) {
            body.desc.mass = mass;
            // The new mass is stored first because ApplyBodyMotion is given only the record. An
            // unchanged mass skips the work.
            _impl->ApplyBodyMotion(body);
        }
    });
}

void PhysicsWorld::SetBodyKinematic(BodyId id, bool isKinematic) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.isKinematic == isKinematic) {
            return;
        }
        body.desc.isKinematic = isKinematic;
        // Bullet keeps static and moving bodies in different lists, and the pair filter depends on
        // the motion: the body and its triggers go through the world again.
        _impl->RebuildBody(id.index);
        for (std::uint32_t slot : body.colliders) {
            if (_impl->colliders[slot].desc.isTrigger) {
                _impl->RefreshColliderObject(slot);
            }
        }
    });
}

void PhysicsWorld::SetBodyUseGravity(BodyId id, bool useGravity) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.useGravity != useGravity) {
            body.desc.useGravity = useGravity;
            _impl->ApplyBodyMotion(body);
        }
    });
}

void PhysicsWorld::SetBodyDamping(BodyId id, float drag, float angularDrag) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        body.desc.drag = drag;
        body.desc.angularDrag = angularDrag;
        // The record keeps the drag values as given, so GetBodyDesc returns them unconverted; only
        // Bullet sees the converted ones.
        body.rigid->setDamping(BulletDamping(drag), BulletDamping(angularDrag));
    });
}

glm::vec3 PhysicsWorld::BodyVelocity(BodyId id) const {
    return _impl->WithBody(id, glm::vec3(0.0f),
                           [](const BodyRecord& body) { return ToGlm(body.rigid->getLinearVelocity()); });
}

void PhysicsWorld::SetBodyVelocity(BodyId id, glm::vec3 velocity) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        body.rigid->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect until
        // something else woke it.
        if (!body.desc.isKinematic) {
            body.rigid->activate(true);
        }
    });
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(BodyId id) const {
    return _impl->WithBody(id, glm::vec3(0.0f),
                           [](const BodyRecord& body) { return ToGlm(body.rigid->getAngularVelocity()); });
}

void PhysicsWorld::SetBodyAngularVelocity(BodyId id, glm::vec3 angularVelocity) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        body.rigid->setAngularVelocity(ToBt(angularVelocity));
        if (!body.desc.isKinematic) {
            body.rigid->activate(true);
        }
    });
}

glm::vec3 PhysicsWorld::BodyWorldCenterOfMass(BodyId id) const {
    return _impl->WithBody(id, glm::vec3(0.0f), [](const BodyRecord& body) {
        // The origin of Bullet's body transform is the centre of mass, so no offset is added.
        return ToGlm(body.rigid->getWorldTransform().getOrigin());
    });
}

bool PhysicsWorld::BodyIsSleeping(BodyId id) const {
    return _impl->WithBody(id, false, [](const BodyRecord& body) {
        // A body that is merely ready to sleep has a different activation state and still counts
        // as awake.
        return body.rigid->getActivationState() == ISLAND_SLEEPING;
    });
}

void PhysicsWorld::WakeUpBody(BodyId id) {
    _impl->WithBody(id, [](BodyRecord& body) {
        if (!body.desc.isKinematic) {
            body.rigid->activate(true);
        }
    });
}

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.isKinematic) {
            return;
        }
        btRigidBody& rigid = *body.rigid;
        // Bullet divides forces and impulses by mass, so the two modes that ignore mass multiply
        // by it first. An Acceleration of 3 on a body of mass 2 applies a force of 6, which Bullet
        // turns back into 3.
        float mass = std::max(body.desc.mass, kMinMass);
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
        // Applying a force does not wake a body in Bullet, so this is done explicitly.
        rigid.activate(true);
    });
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.isKinematic) {
            return;
        }
        btRigidBody& rigid = *body.rigid;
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
            // Acceleration acts through the next step as a torque, while VelocityChange alters the
            // spin at once as an impulse.
            if (mode == ForceMode::Acceleration) {
                rigid.applyTorque(scaled);
            } else {
                rigid.applyTorqueImpulse(scaled);
            }
            break;
        }
        }
        rigid.activate(true);
    });
}

void PhysicsWorld::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 position, ForceMode mode) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.isKinematic) {
            return;
        }
        btRigidBody& rigid = *body.rigid;
        // Bullet expects the lever arm from the centre of mass in world axes, not a world
        // position. A force applied exactly at the centre gives a zero arm and so no spin.
        btVector3 relative = ToBt(position) - rigid.getWorldTransform().getOrigin();
        float mass = std::max(body.desc.mass, kMinMass);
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
    });
}

// Finds the nearest point on the body, scales the force by its distance and passes both to
// AddForceAtPosition, so an off-centre blast also spins the body. With force 100, radius 10 and
// distance 4, the falloff is 0.6 and the push is 60.
void PhysicsWorld::AddExplosionForce(BodyId id, float explosionForce, glm::vec3 explosionPosition,
                                     float explosionRadius, float upwardsModifier, ForceMode mode) {
    _impl->WithBody(id, [&](BodyRecord& body) {
        if (body.desc.isKinematic) {
            return;
        }
        glm::vec3 centreOfMass = ToGlm(body.rigid->getWorldTransform().getOrigin());
        // The centre of mass stands in when the body has no child shapes. The infinite start
        // distance lets the first child replace it.
        glm::vec3 nearest = centreOfMass;
        float nearestDistance2 = std::numeric_limits<float>::infinity();
        for (std::uint32_t slot : body.children) {
            glm::vec3 point = _impl->ClosestPoint(_impl->colliders[slot], explosionPosition);
            glm::vec3 offset = point - explosionPosition;
            // Squared distances order the points the same way and avoid a square root per child.
            if (float distance2 = glm::dot(offset, offset); distance2 < nearestDistance2) {
                nearestDistance2 = distance2;
                nearest = point;
            }
        }
        float distance = glm::length(nearest - explosionPosition);
        float falloff = 1.0f;
        if (explosionRadius > 0.0f) {
            // A point exactly on the radius passes this test but gets a falloff of 0.
            if (distance > explosionRadius) {
                return;
            }
            falloff = 1.0f - distance / explosionRadius;
        }
        // Only the direction uses the lowered centre; the falloff was measured from the real one.
        // With a modifier of 2 and a point 2 to the side at the blast's height, the direction is
        // (2, 2, 0), 45 degrees upwards.
        glm::vec3 apparentCentre = explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f);
        glm::vec3 direction = nearest - apparentCentre;
        // ClosestPoint returns the blast position itself when that lies inside a shape, which can
        // leave no direction. Normalizing a zero vector would give NaN.
        if (glm::dot(direction, direction) < 1e-10f) {
            direction = centreOfMass - apparentCentre; // the blast is inside the body's bounds
        }
        // The blast sits on the centre of mass as well, so straight up is chosen.
        if (glm::dot(direction, direction) < 1e-10f) {
            direction = glm::vec3(0.0f, 1.0f, 0.0f);
        }
        // The body is looked up again by id, and the mode's mass scaling happens there, so the
        // force must not be scaled by mass here.
        AddForceAtPosition(id, glm::normalize(direction) * (explosionForce * falloff), nearest, mode);
    });
}

} // namespace Quillon
