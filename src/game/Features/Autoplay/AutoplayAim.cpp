/*
 * Inverts the drag-to-aim formulas: given a wanted on-screen move in pixels, each function returns
 * the finger travel in pixels that produces it.
 */
#include "game/Features/Autoplay/AutoplayAim.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

glm::vec2 FreeAimFingerTravel(glm::vec2 crosshairMove, float detectorDpi, float freeSpeed, float deltaTime) {
    const float pixelsPerInch = freeSpeed * deltaTime;
    // Written as a negation so that NaN also returns zero travel.
    if (!(pixelsPerInch > 0.0f)) {
        return glm::vec2(0.0f);
    }
    return crosshairMove * (detectorDpi / pixelsPerInch);
}

glm::vec2 ZoomFingerTravel(glm::vec2 screenMove, float detectorDpi, float steeringSpeed, float fixedStep,
                           float fovDegrees, float targetDistance, int screenHeight) {
    const float tanHalf = std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f);
    // At distance 10 with a 90 degree view on a screen 1000 pixels high, tanHalf is 1 and one unit
    // spans 500 / 10 = 50 pixels.
    const float pixelsPerUnit = (static_cast<float>(screenHeight) * 0.5f) / (targetDistance * tanHalf);
    const float unitsPerInch = steeringSpeed * fixedStep;
    if (!(pixelsPerUnit > 0.0f) || !(unitsPerInch > 0.0f)) {
        return glm::vec2(0.0f);
    }
    return screenMove / (pixelsPerUnit * unitsPerInch) * detectorDpi;
}

} // namespace Quillon
