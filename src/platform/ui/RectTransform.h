#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace Quillon {

class Canvas;

// A screen element's rectangle, laid out in its parent's rectangle (the nearest RectTransform
// above it, or the whole screen): the anchors mark a point or box of the parent, `anchoredPosition`
// moves the pivot from the anchors' pivot point and `sizeDelta` is added to the anchor box's size,
// both in canvas units (pixels times the enclosing Canvas's scale factor). With the default anchors
// at the bottom-left corner, pivot in the centre and no scaling canvas, `anchoredPosition` is the
// centre in screen pixels and `sizeDelta` the size.
//
// position() and size() are the laid-out centre and size in screen pixels, origin bottom left,
// after canvas scaling: the space of the pointer, Camera::ScreenPointToRay and
// Camera::WorldToScreenPoint.
class RectTransform final : public Behaviour {
public:
    glm::vec2 position() const;
    // Moves the element so its centre lands on `screenPoint`.
    void position(glm::vec2 screenPoint);
    glm::vec2 size() const;
    // Resizes the element to `screenSize` pixels, keeping its anchors.
    void size(glm::vec2 screenSize);
    // Bottom-left corner in screen pixels.
    glm::vec2 min() const;

    // Whether a screen point lies inside (edges included).
    bool Contains(glm::vec2 screenPoint) const;

    glm::vec2 anchorMin() const { return _anchorMin; }
    void anchorMin(glm::vec2 value) { _anchorMin = value; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    void anchorMax(glm::vec2 value) { _anchorMax = value; }
    glm::vec2 pivot() const { return _pivot; }
    void pivot(glm::vec2 value) { _pivot = value; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    void anchoredPosition(glm::vec2 value) { _anchoredPosition = value; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(glm::vec2 value) { _sizeDelta = value; }

    // Stretches over the whole parent rectangle.
    void StretchToParent();

    // The parent's rectangle in screen pixels (the screen for a root or a canvas).
    void ParentRect(glm::vec2& min, glm::vec2& size) const;
    // The enclosing canvas's scale factor (1 without a canvas).
    float scaleFactor() const;

    glm::vec2 _anchorMin{0.0f};
    glm::vec2 _anchorMax{0.0f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};

private:
    void Layout(glm::vec2& min, glm::vec2& size) const;
};

} // namespace Quillon
