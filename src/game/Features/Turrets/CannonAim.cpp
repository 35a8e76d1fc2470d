#include "game/Features/Turrets/CannonAim.h"

#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace Quillon {
namespace {

// The rotation whose forward axis (+z) is `direction` (not zero), its up axis leaning toward +y.
glm::quat CannonLookRotation(glm::vec3 direction) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 forwardAxis = glm::normalize(direction);
    glm::vec3 rightAxis = glm::cross(up, forwardAxis);
    if (glm::length(rightAxis) < 1e-6f) {
        // Looking straight along `up`: any right axis perpendicular to forward will do.
        rightAxis =
            glm::cross(std::abs(forwardAxis.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), forwardAxis);
    }
    rightAxis = glm::normalize(rightAxis);
    const glm::vec3 upAxis = glm::cross(forwardAxis, rightAxis);
    return glm::quat_cast(glm::mat3(rightAxis, upAxis, forwardAxis));
}

} // namespace

void TurnCannonToward(Transform& cannon, glm::vec3 direction, float factor) {
    if (glm::length(direction) <= 1e-5f) {
        return;
    }
    cannon.rotation(glm::slerp(cannon.rotation(), CannonLookRotation(direction), factor));
}

} // namespace Quillon
