/*
 * Registers RawImage's reflected fields by name, the inherited `color` and `raycastTarget`
 * included; the material instance is not among them.
 */
#include "platform/ui/RawImage.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(RawImage, field("color", &RawImage::_color), field("texture", &RawImage::_texture),
                field("uvRect", &RawImage::_uvRect), field("raycastTarget", &RawImage::_raycastTarget))

} // namespace Quillon
