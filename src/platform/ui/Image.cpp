#include "platform/ui/Image.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(Image, field("color", &Image::_color), field("sprite", &Image::_sprite),
                field("fillAmount", &Image::_fillAmount), field("raycastTarget", &Image::_raycastTarget),
                field("material", &Image::_material))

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
