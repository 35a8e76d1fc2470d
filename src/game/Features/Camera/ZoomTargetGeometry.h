#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

class Transform;

// How far in front of the main camera the zoom target rests.
inline constexpr float kZoomTargetDistance = 100.0f;

// The camera's local point (0, 0, 100): where the zoom target is recentred.
glm::vec3 ZoomTargetRestPoint(const Transform& camera);

// How far the current field of view is from zoomed in (0) to zoomed out (1), clamped. Equal
// main and zoom fields of view give 0: there is no range to be part of.
float ZoomOutShare(float fieldOfView, float mainCameraFov, float zoomCameraFov);

// The half angle, in degrees, of the cone around the camera's forward that the steered target
// stays in: half the main camera's vertical field of view, so a target steered while zoomed in is
// still on screen once zoomed out. Kept within 1 to 89 degrees, so the target is always in front.
float ZoomSteeringConeDegrees(float mainCameraFov);

// `point` turned about the camera's position into the cone of `halfAngleDegrees` around its
// forward, at the same distance; a point on the camera itself goes to the rest point.
glm::vec3 ClampIntoViewCone(const Transform& camera, const glm::vec3& point, float halfAngleDegrees);

} // namespace Quillon
