/*
 * Smooths motion between physics steps by drawing the object between the body's last two poses.
 * FixedUpdate shifts the poses along and Update blends them, so the picture trails the body by up
 * to one fixed step.
 */
#include "game/Features/Physics/InterpolateRigidBody.h"

#include "platform/app/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Quillon {

// After the physics step of each fixed pass, so the latest pose is the newest one.
QUILLON_REFLECT(InterpolateRigidBody, executionOrder(100),
                field("rigidBody", &InterpolateRigidBody::rigidBody))

void InterpolateRigidBody::Awake() {
    // Equal poses keep the object in place until the first fixed step.
    _p1 = _p2 = transform().position();
    _r1 = _r2 = transform().rotation();
}

void InterpolateRigidBody::FixedUpdate() {
    _p1 = _p2;
    _r1 = _r2;
    // Without a body both poses become the same, and the object rests there.
    if (rigidBody) {
        _p2 = rigidBody->position();
        _r2 = rigidBody->rotation();
    }
}

float InterpolateRigidBody::InterpolationFactor(double now, double lastFixedStepTime, double fixedStep) {
    // With a step of 0.02, a time 0.005 after the last step gives 0.25. The clamp prevents running
    // past the newest pose.
    return std::clamp(static_cast<float>((now - lastFixedStepTime) / fixedStep), 0.0f, 1.0f);
}

void InterpolateRigidBody::Update() {
    const float t = InterpolationFactor(Time::time(), Time::fixedTime(), Time::fixedDeltaTime());
    transform().position(_p1 + (_p2 - _p1) * t);
    glm::quat blended(_r1.w + (_r2.w - _r1.w) * t, _r1.x + (_r2.x - _r1.x) * t, _r1.y + (_r2.y - _r1.y) * t,
                      _r1.z + (_r2.z - _r1.z) * t);
    // Blending component by component shortens the quaternion, so it is brought back to unit
    // length.
    transform().rotation(glm::normalize(blended));
}

} // namespace Quillon
