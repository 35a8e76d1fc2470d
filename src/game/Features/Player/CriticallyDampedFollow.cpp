#include "game/Features/Player/CriticallyDampedFollow.h"

#include <glm/geometric.hpp>

namespace Quillon {

FollowStep CriticallyDampedFollow(glm::vec3 current, glm::vec3 target, glm::vec3 velocity,
                                  float smoothingTime, float deltaTime) {
    // NaN or tiny smoothing times come out as the minimum.
    const float smoothing = smoothingTime > kMinimumSmoothingTime ? smoothingTime : kMinimumSmoothingTime;
    const float omega = 2.0f / smoothing;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 offset = current - target;
    const glm::vec3 t = (velocity + omega * offset) * deltaTime;
    FollowStep step{target + (offset + t) * k, (velocity - omega * t) * k};
    // Past the target: the target lies between the old and the new position.
    if (glm::dot(target - current, step.position - target) > 0.0f) {
        step = {target, glm::vec3(0.0f)};
    }
    return step;
}

} // namespace Quillon
