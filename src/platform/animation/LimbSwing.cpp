/*
 * Turns a limb back and forth in time with the bob its animator is playing. Awake keeps the
 * starting rotation, each Update sets the whole rotation anew from it, and OnDisable puts it back.
 * As nothing is added to the previous frame's rotation, errors don't build up.
 */
#include "platform/animation/LimbSwing.h"

#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Quillon {

const bool LimbSwing::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<LimbSwing>(
        "LimbSwing", field("animator", &LimbSwing::animator), field("axis", &LimbSwing::axis),
        field("amplitude", &LimbSwing::amplitude), field("phase", &LimbSwing::phase));
    return true;
}();

void LimbSwing::Awake() {
    _rest = transform().localRotation();
}

void LimbSwing::OnDisable() {
    transform().localRotation(_rest);
}

// With amplitude 20, rate 2 and phase 0, 0.25 s is a quarter swing and gives 20 degrees; 0.5 s
// gives 0 again. A phase of 0.5 mirrors the swing.
float LimbSwing::Angle(float amplitude, float rate, float phase, float seconds) {
    // Half the bob's rate: the bob's roll goes to one side and back over two bobs, as this does.
    return amplitude * std::sin(glm::two_pi<float>() * (0.5f * rate * seconds + phase));
}

void LimbSwing::Update() {
    float degrees = 0.0f;
    Animator* source = animator.get();
    const float length = glm::length(axis);
    // A zero axis has no direction: `degrees` then stays 0, which keeps the division by `length`
    // below from being reached.
    if (source != nullptr && length > 0.0f) {
        if (const AnimatorController* controller = source->controller()) {
            const AnimatorStateInfo state = source->GetCurrentAnimatorStateInfo();
            const int index = controller->FindState(state.nameHash);
            if (index >= 0) {
                const ProceduralMotion& motion = controller->states()[static_cast<std::size_t>(index)].motion;
                if (motion.kind == MotionKind::Bob) {
                    degrees = Angle(amplitude, motion.rate, phase, state.time);
                }
            }
        }
    }
    const glm::quat swing = degrees == 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                            : glm::angleAxis(glm::radians(degrees), axis / length);
    transform().localRotation(_rest * swing);
}

} // namespace Quillon
