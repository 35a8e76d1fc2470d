/*
 * Turns an object a little further each frame, in proportion to the frame's length: 720 degrees
 * per second over 0.02 seconds is 14.4 degrees.
 */
#include "game/Features/Player/Spinner.h"

#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillon {

QUILLON_REFLECT(Spinner, field("axis", &Spinner::axis), field("speed", &Spinner::speed),
                field("spinning", &Spinner::spinning))

void Spinner::Update() {
    const float length = glm::length(axis);
    if (!spinning || speed == 0.0f || !(length > 0.0f)) {
        return; // a zero axis names no turn
    }
    Transform& turned = transform();
    const glm::quat step = glm::angleAxis(glm::radians(speed * Time::deltaTime()), axis / length);
    // Multiplying on the right turns about the object's own, already rotated axis.
    turned.localRotation(turned.localRotation() * step);
}

} // namespace Quillon
