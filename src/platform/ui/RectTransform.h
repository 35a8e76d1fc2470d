#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace Quillon {

// A screen element's rectangle. position() is its centre in screen pixels, origin bottom left,
// the space of the pointer, Camera::ScreenPointToRay and Camera::WorldToScreenPoint.
class RectTransform final : public Behaviour {
public:
    glm::vec2 position() const { return _position; }
    void position(glm::vec2 value) { _position = value; }
    glm::vec2 size() const { return _size; }
    void size(glm::vec2 value) { _size = value; }

    // Whether a screen point lies inside (edges included).
    bool Contains(glm::vec2 screenPoint) const;

    glm::vec2 _position{0.0f};
    glm::vec2 _size{100.0f};
};

} // namespace Quillon
