#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

class Transform;

// Turns `cannon` part of the way (`factor`, 0 to 1) toward facing along `direction`, by spherical
// interpolation. A direction of length 1e-5 or less leaves the cannon as it is: there is nothing
// to face.
void TurnCannonToward(Transform& cannon, glm::vec3 direction, float factor);

} // namespace Quillon
