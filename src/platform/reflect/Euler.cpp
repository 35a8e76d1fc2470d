#include "platform/reflect/Euler.h"

#include <cmath>

namespace Quillon {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    // Snap the rounding noise of a full turn back to zero.
    if (wrapped > 359.9999f) {
        wrapped = 0;
    }
    return wrapped;
}

} // namespace

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; read the angles back from its matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[col][row]
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {glm::degrees(x), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

} // namespace Quillon
