/*
 * Computes how many screen pixels one canvas unit covers, from the current screen size and the
 * reference resolution.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(Canvas, field("referenceResolution", &Canvas::_referenceResolution),
                field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight),
                field("sortingOrder", &Canvas::_sortingOrder))

glm::vec2 Canvas::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 screen = ScreenSize();
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    // Blending logarithms gives a geometric mean of the two ratios: with width ratio 2, height
    // ratio 4 and match 0.5, the result is 2^1.5, about 2.83.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Quillon
