/*
 * Holds the stateless maths for the zoom target: its rest point, the zoom blend share and the
 * limit on steering. ClampIntoViewCone takes the half angle that ZoomSteeringConeDegrees derives,
 * and changes only the direction from the camera, falling back to the rest point when there is no
 * direction.
 */
#include "game/Features/Camera/ZoomTargetGeometry.h"

#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

glm::vec3 ZoomTargetRestPoint(const Transform& camera) {
    return camera.TransformPoint(glm::vec3(0.0f, 0.0f, kZoomTargetDistance));
}

float ZoomOutShare(float fieldOfView, float mainCameraFov, float zoomCameraFov) {
    const float range = mainCameraFov - zoomCameraFov;
    // The negated test also catches a NaN range, which a plain less-than would let through.
    if (!(std::abs(range) > 1e-6f)) {
        return 0.0f;
    }
    // With main 60 and zoom 20, a field of view of 30 gives 10 / 40 = 0.25.
    const float share = (fieldOfView - zoomCameraFov) / range;
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
}

float ZoomSteeringConeDegrees(float mainCameraFov) {
    const float half = std::isfinite(mainCameraFov) ? mainCameraFov * 0.5f : 30.0f;
    return std::clamp(half, 1.0f, 89.0f);
}

glm::vec3 ClampIntoViewCone(const Transform& camera, const glm::vec3& point, float halfAngleDegrees) {
    const glm::vec3 origin = camera.position();
    const glm::vec3 offset = point - origin;
    const float distance = glm::length(offset);
    // A point this close has no usable direction, and dividing by the distance below would blow
    // up.
    if (!(distance > 1e-5f)) {
        return ZoomTargetRestPoint(camera);
    }
    const glm::vec3 forward = camera.forward();
    const glm::vec3 direction = offset / distance;
    const float half = glm::radians(halfAngleDegrees);
    const float cosine = glm::dot(direction, forward);
    if (cosine >= std::cos(half)) {
        return point;
    }
    // Taking out the part along forward leaves the perpendicular part, so the point turns within
    // the plane it already shares with forward.
    glm::vec3 side = direction - forward * cosine;
    // Straight behind: any side will do; up keeps it on the screen's vertical.
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : camera.up();
    // The two unit vectors are perpendicular, so their cosine and sine mix has length 1 and the
    // distance is kept.
    return origin + (forward * std::cos(half) + side * std::sin(half)) * distance;
}

} // namespace Quillon
