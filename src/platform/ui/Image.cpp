#include "platform/ui/Image.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(Image, field("color", &Image::_color), field("sprite", &Image::_sprite),
                field("fillAmount", &Image::_fillAmount), field("raycastTarget", &Image::_raycastTarget))

void Image::fillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
}

} // namespace Quillon
