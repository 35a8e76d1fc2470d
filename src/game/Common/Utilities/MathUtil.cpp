/*
 * Turns an angle in degrees into a direction, converting first because std::cos and std::sin take
 * radians; 90 gives about (0, 1).
 */
#include "game/Common/Utilities/MathUtil.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Quillon {

glm::vec2 MathUtil::Vector2FromAngle(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace Quillon
