/*
 * Turns the size LayoutUtility reports for an object into a sizeDelta on its own RectTransform,
 * leaving Unconstrained axes as they were.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Quillon {

QUILLON_REFLECT_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)
QUILLON_REFLECT(ContentSizeFitter, field("horizontalFit", &ContentSizeFitter::_horizontalFit),
                field("verticalFit", &ContentSizeFitter::_verticalFit))

void ContentSizeFitter::ApplyLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr ||
        (_horizontalFit == FitMode::Unconstrained && _verticalFit == FitMode::Unconstrained)) {
        return;
    }
    const float rawScale = rect->scaleFactor();
    // Dividing by this takes size() to canvas units, the unit of sizeDelta, so a zero, negative or
    // non-finite factor falls back to 1.
    const float scale = std::isfinite(rawScale) && rawScale > 0.0f ? rawScale : 1.0f;
    // The part of the size the anchors give, which sizeDelta adds to.
    const glm::vec2 anchored = rect->size() / scale - rect->sizeDelta();
    glm::vec2 sizeDelta = rect->sizeDelta();
    const FitMode fits[2] = {_horizontalFit, _verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) {
            continue;
        }
        const glm::vec2 wanted = fits[axis] == FitMode::MinSize ? LayoutUtility::MinSize(*rect)
                                                                : LayoutUtility::PreferredSize(*rect);
        // With anchors giving 100, a wanted width of 160 stores 60 and a wanted width of 80 stores
        // -20; either way the sum is the wanted size.
        sizeDelta[axis] = wanted[axis] - anchored[axis];
    }
    rect->sizeDelta(sizeDelta);
}

} // namespace Quillon
