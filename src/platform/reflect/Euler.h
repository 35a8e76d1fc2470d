#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

// Euler angles in degrees, applied about Z, then X, then Y (the designers' convention).
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
// The inverse, with X in [-90, 90] and the others in [0, 360).
glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation);

} // namespace Quillon
