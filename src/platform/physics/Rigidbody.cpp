/*
 * Connects the Rigidbody component to its body in the physics world. Enabling and disabling go
 * through PhysicsScene, which creates and destroys the body and sets _bodyId; forces, velocities
 * and sleep state pass straight to the world under that id. Settings are kept in the component's
 * fields as well, because a new body is built from them at each enable.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/internal/PhysicsScene.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(Rigidbody, field("mass", &Rigidbody::_mass), field("drag", &Rigidbody::_drag),
                field("angularDrag", &Rigidbody::_angularDrag), field("useGravity", &Rigidbody::_useGravity),
                field("isKinematic", &Rigidbody::_isKinematic))

namespace {

PhysicsWorld& World() {
    return PhysicsScene::instance().world();
}

} // namespace

// The scene is a static that may be gone before the last component, and instance() must not be
// used then. After an earlier disable, the repeated call finds the body already off the list.
Rigidbody::~Rigidbody() {
    if (PhysicsScene::isAlive()) {
        PhysicsScene::instance().DisableBody(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsScene::instance().EnableBody(*this);
}
void Rigidbody::OnDisable() {
    PhysicsScene::instance().DisableBody(*this);
}
void Rigidbody::OnDestroy() {
    PhysicsScene::instance().DisableBody(*this);
}

void Rigidbody::mass(float value) {
    _mass = value;
    World().SetBodyMass(_bodyId, value);
}

void Rigidbody::isKinematic(bool value) {
    // PhysicsScene::OnStepped reads this field directly to decide whether the transform follows
    // the body, so field and world must change together.
    _isKinematic = value;
    World().SetBodyKinematic(_bodyId, value);
}

void Rigidbody::useGravity(bool value) {
    _useGravity = value;
    World().SetBodyUseGravity(_bodyId, value);
}

void Rigidbody::drag(float value) {
    _drag = value;
    // The world takes both dampings in one call, so the unchanged one is sent along.
    World().SetBodyDamping(_bodyId, _drag, _angularDrag);
}

void Rigidbody::angularDrag(float value) {
    _angularDrag = value;
    World().SetBodyDamping(_bodyId, _drag, _angularDrag);
}

glm::vec3 Rigidbody::velocity() const {
    return World().BodyVelocity(_bodyId);
}
void Rigidbody::velocity(glm::vec3 value) {
    World().SetBodyVelocity(_bodyId, value);
}
glm::vec3 Rigidbody::angularVelocity() const {
    return World().BodyAngularVelocity(_bodyId);
}
void Rigidbody::angularVelocity(glm::vec3 value) {
    World().SetBodyAngularVelocity(_bodyId, value);
}

// Outside the world there is no simulated pose, so the transform answers instead; rotation() does
// the same.
glm::vec3 Rigidbody::position() const {
    return World().IsValid(_bodyId) ? World().BodyPose(_bodyId).position : transform().position();
}

void Rigidbody::position(glm::vec3 value) {
    // PlaceBody takes a whole pose, so the current rotation is passed back in to keep it.
    PhysicsScene::instance().PlaceBody(*this, Pose{value, rotation()});
}

glm::quat Rigidbody::rotation() const {
    return World().IsValid(_bodyId) ? World().BodyPose(_bodyId).rotation : transform().rotation();
}

void Rigidbody::rotation(glm::quat value) {
    PhysicsScene::instance().PlaceBody(*this, Pose{position(), value});
}

// Falls back to the object's position, not a computed centre, while the body is out of the world.
glm::vec3 Rigidbody::worldCenterOfMass() const {
    return World().IsValid(_bodyId) ? World().BodyWorldCenterOfMass(_bodyId) : transform().position();
}

bool Rigidbody::IsSleeping() const {
    return World().BodyIsSleeping(_bodyId);
}
void Rigidbody::WakeUp() {
    World().WakeUpBody(_bodyId);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    World().AddForce(_bodyId, force, mode);
}
void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    World().AddTorque(_bodyId, torque, mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    World().AddForceAtPosition(_bodyId, force, position, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    World().AddExplosionForce(_bodyId, explosionForce, explosionPosition, explosionRadius, upwardsModifier,
                              mode);
}

} // namespace Quillon
