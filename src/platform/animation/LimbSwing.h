#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class Animator;

// Swings its object (an arm or leg pivot) about a local `axis` while `animator` plays a state whose
// motion is a bob: `amplitude` degrees each way, one swing per two bobs (a step of each leg), in
// step with the bob's time; `phase` (0..1 of a swing) offsets one limb from another. In any other
// state, and when disabled, the limb is at its rest pose (its local rotation on waking). Designer
// fields: "animator", "axis", "amplitude", "phase".
class LimbSwing final : public Behaviour {
public:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Degrees about the axis for a bob of `rate` cycles per second, `seconds` into the state.
    static float Angle(float amplitude, float rate, float phase, float seconds);

    Ref<Animator> animator;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float amplitude = 20.0f;
    float phase = 0.0f;

private:
    static const bool kRegistered;

    glm::quat _rest{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quillon
