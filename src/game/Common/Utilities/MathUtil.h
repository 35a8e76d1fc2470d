#pragma once

#include <glm/vec2.hpp>

namespace Quillon {

class MathUtil {
public:
    // (cos a°, sin a°): the unit vector at `degrees` counter-clockwise from +X.
    static glm::vec2 Vector2FromAngle(float degrees);
};

} // namespace Quillon
