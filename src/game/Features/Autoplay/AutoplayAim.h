#pragma once

#include <glm/vec2.hpp>

namespace Quillon {

// Free aim: a drag of d inches moves the crosshair by d × freeSpeed × frame time pixels. The finger
// travel, in pixels, that moves the crosshair by `crosshairMove` pixels within one frame.
glm::vec2 FreeAimFingerTravel(glm::vec2 crosshairMove, float detectorDpi, float freeSpeed, float deltaTime);

// Zoom aim: a drag of d inches moves the zoom target d × speed × fixed step world units across the
// view, `targetDistance` ahead of a camera of vertical field of view `fovDegrees`. The finger travel,
// in pixels, that moves the target's screen point by `screenMove` pixels, before the closing on the
// measured error.
glm::vec2 ZoomFingerTravel(glm::vec2 screenMove, float detectorDpi, float steeringSpeed, float fixedStep,
                           float fovDegrees, float targetDistance, int screenHeight);

} // namespace Quillon
