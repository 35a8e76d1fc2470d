/*
 * Works out screen rectangles on demand from anchors, pivot and canvas scale. Layout and
 * ParentRect call each other up the hierarchy until they meet a canvas or an element with no
 * RectTransform above it, where the screen serves as the parent. No result is stored, so a changed
 * field shows at the next read in the element and in those laid out inside it. The position and
 * size setters go the other way and turn a difference in pixels into canvas units.
 */
#include "platform/ui/RectTransform.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace Quillon {

// The names "position" and "size" bind the raw anchored position and size delta in canvas units,
// not the pixel values that position() and size() return.
QUILLON_REFLECT(RectTransform, field("anchorMin", &RectTransform::_anchorMin),
                field("anchorMax", &RectTransform::_anchorMax), field("pivot", &RectTransform::_pivot),
                field("position", &RectTransform::_anchoredPosition),
                field("size", &RectTransform::_sizeDelta))

namespace {

// Ancestors without a RectTransform are skipped, so plain grouping objects do not affect the
// layout.
RectTransform* ParentRectTransform(const Transform& transform) {
    for (Transform* parent = transform.parent(); parent != nullptr; parent = parent->parent()) {
        if (auto* rect = parent->sceneObject().GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

} // namespace

float RectTransform::scaleFactor() const {
    const Canvas* canvas = sceneObject().CachedComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

void RectTransform::ParentRect(glm::vec2& min, glm::vec2& size) const {
    const RectTransform* parent = ParentRectTransform(transform());
    if (sceneObject().GetComponent<Canvas>() != nullptr || parent == nullptr) {
        min = glm::vec2(0.0f);
        size = Canvas::ScreenSize();
        return;
    }
    parent->Layout(min, size);
}

void RectTransform::Layout(glm::vec2& min, glm::vec2& size) const {
    glm::vec2 parentMin;
    glm::vec2 parentSize;
    ParentRect(parentMin, parentSize);
    if (sceneObject().GetComponent<Canvas>() != nullptr) {
        // A canvas covers the screen whatever its fields say.
        min = parentMin;
        size = parentSize;
        return;
    }
    const float scale = scaleFactor();
    const glm::vec2 anchorLow = parentMin + parentSize * _anchorMin;
    const glm::vec2 anchorHigh = parentMin + parentSize * _anchorMax;
    // On one axis, with a parent from 0 to 800, anchors 0.25 and 0.75, size delta 100, position
    // 10, pivot 0.5 and scale 2: the anchor box is 200 to 600, the size 400 + 200 = 600, the pivot
    // point 200 + 200 + 20 = 420 and the low edge 420 - 300 = 120.
    size = anchorHigh - anchorLow + _sizeDelta * scale;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition * scale;
    min = pivotPoint - size * _pivot;
}

glm::vec2 RectTransform::min() const {
    glm::vec2 low;
    glm::vec2 extent;
    Layout(low, extent);
    return low;
}

glm::vec2 RectTransform::position() const {
    glm::vec2 low;
    glm::vec2 extent;
    Layout(low, extent);
    return low + extent * 0.5f;
}

glm::vec2 RectTransform::size() const {
    glm::vec2 low;
    glm::vec2 extent;
    Layout(low, extent);
    return extent;
}

void RectTransform::position(glm::vec2 screenPoint) {
    const float scale = scaleFactor();
    if (scale <= 0.0f) {
        return;
    }
    // Only the difference is added, so anchors and pivot need no inverting: a centre at 100 sent
    // to 140 under scale 2 adds 20.
    _anchoredPosition += (screenPoint - position()) / scale;
}

void RectTransform::size(glm::vec2 screenSize) {
    const float scale = scaleFactor();
    if (scale <= 0.0f) {
        return;
    }
    // Keep the centre where it is: a pivot off centre would move it.
    const glm::vec2 centre = position();
    _sizeDelta += (screenSize - size()) / scale;
    // With the pivot on the left edge, growing from 100 to 200 pixels would shift the centre 50 to
    // the right; this takes it back.
    position(centre);
}

void RectTransform::StretchToParent() {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
}

bool RectTransform::Contains(glm::vec2 screenPoint) const {
    glm::vec2 low;
    glm::vec2 extent;
    Layout(low, extent);
    const glm::vec2 high = low + extent;
    // A negative size delta can make the extent negative, and `low` is then the greater edge, so
    // the edges are ordered here.
    return screenPoint.x >= std::min(low.x, high.x) && screenPoint.x <= std::max(low.x, high.x) &&
           screenPoint.y >= std::min(low.y, high.y) && screenPoint.y <= std::max(low.y, high.y);
}

} // namespace Quillon
