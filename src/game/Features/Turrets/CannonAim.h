#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class Transform;

// The rotation whose forward axis (+z) is `direction` and whose up axis leans toward `up`.
// `direction` must not be zero.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

// Turns `cannon` part of the way (`factor`, 0 to 1) toward facing along `direction`, by spherical
// interpolation. A direction of length 1e-5 or less leaves the cannon as it is: there is nothing
// to face.
void TurnCannonToward(Transform& cannon, glm::vec3 direction, float factor);

} // namespace Quillon
