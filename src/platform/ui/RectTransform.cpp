#include "platform/ui/RectTransform.h"

#include "platform/reflect/Reflect.h"

#include <cmath>

namespace Quillon {

QUILLON_REFLECT(RectTransform, field("position", &RectTransform::_position),
                field("size", &RectTransform::_size))

bool RectTransform::Contains(glm::vec2 screenPoint) const {
    const glm::vec2 offset = screenPoint - _position;
    return std::abs(offset.x) <= _size.x * 0.5f && std::abs(offset.y) <= _size.y * 0.5f;
}

} // namespace Quillon
