#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace Quillon {

// The root of an interface tree: it covers the screen, scales its elements and orders its
// graphics against other canvases (higher `sortingOrder` draws, and is hit, above lower).
// With a `referenceResolution` the layout is authored for that screen and scaled to the real one,
// matching its width (`matchWidthOrHeight` 0), its height (1) or between them in log space.
class Canvas final : public Behaviour {
public:
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    // Pixels per canvas unit; 1 without a reference resolution.
    float scaleFactor() const;

    // The screen in pixels.
    static glm::vec2 ScreenSize();

    glm::vec2 _referenceResolution{0.0f};
    float _matchWidthOrHeight = 0.0f;
    int _sortingOrder = 0;
};

} // namespace Quillon
