#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class Rigidbody;

// Draws its object between the last two simulated poses of a rigid body, so motion looks
// smooth between fixed steps. It trails the body by up to one step.
class InterpolateRigidBody final : public Behaviour {
public:
    Ref<Rigidbody> rigidBody;

    // Share of a fixed step since the last one, clamped to 0..1.
    static float InterpolationFactor(double now, double lastFixedStepTime, double fixedStep);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    glm::vec3 _p1{0.0f};
    glm::vec3 _p2{0.0f};
    glm::quat _r1{1, 0, 0, 0};
    glm::quat _r2{1, 0, 0, 0};
};

} // namespace Quillon
