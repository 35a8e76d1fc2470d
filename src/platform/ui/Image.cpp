#include "platform/ui/Image.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT_ENUM(ImageType, Simple, Sliced, Filled)
QUILLON_REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial360)
QUILLON_REFLECT(Image, field("color", &Image::_color), field("sprite", &Image::_sprite),
                field("fillAmount", &Image::_fillAmount), field("raycastTarget", &Image::_raycastTarget),
                field("material", &Image::_material), field("imageType", &Image::_type),
                field("fillMethod", &Image::_fillMethod), field("fillOrigin", &Image::_fillOrigin),
                field("border", &Image::_border), field("preserveAspect", &Image::_preserveAspect))

void Image::fillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::material(ConfigRef<UiMaterial> material) {
    _material = std::move(material);
    _materialInstance.reset();
}

UiMaterial& Image::InstanceMaterial() {
    const UiMaterial* source = material();
    _materialInstance =
        source != nullptr ? std::make_shared<UiMaterial>(*source) : std::make_shared<UiMaterial>();
    return *_materialInstance;
}

} // namespace Quillon
