#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

// Shortest smoothing time: below it the follow would divide by almost nothing.
inline constexpr float kMinimumSmoothingTime = 1e-4f;

struct FollowStep {
    glm::vec3 position;
    glm::vec3 velocity;
};

// One step of critically damped smoothing of `current` toward `target` (no speed limit). A step
// that would carry the point past the target stops it on the target.
FollowStep CriticallyDampedFollow(glm::vec3 current, glm::vec3 target, glm::vec3 velocity,
                                  float smoothingTime, float deltaTime);

} // namespace Quillon
