/*
 * Works out how much of an image shows and which material it draws with. The fill amount is
 * cleaned both when set and when read, because reflection reaches the raw field without the
 * setter. VisibleRect then cuts the rectangle by that amount.
 */
#include "platform/ui/Image.h"

#include "platform/reflect/Reflect.h"

#include "platform/ui/RectTransform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT_ENUM(ImageType, Simple, Sliced, Filled)
QUILLON_REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial360)
QUILLON_REFLECT(Image, field("color", &Image::_color), field("sprite", &Image::_sprite),
                field("fillAmount", &Image::_fillAmount), field("raycastTarget", &Image::_raycastTarget),
                field("material", &Image::_material), field("imageType", &Image::_type),
                field("fillMethod", &Image::_fillMethod), field("fillOrigin", &Image::_fillOrigin),
                field("border", &Image::_border), field("preserveAspect", &Image::_preserveAspect))

namespace {

float SaneFill(float value) {
    // Not a number is tested first because std::clamp would hand it back unchanged.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

float Image::fillAmount() const {
    return SaneFill(_fillAmount);
}

void Image::fillAmount(float value) {
    _fillAmount = SaneFill(value);
}

bool Image::VisibleRect(glm::vec2& min, glm::vec2& max) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return false;
    }
    const glm::vec2 corner = rect->min();
    const glm::vec2 extent = rect->size();
    // A negative size puts the opposite corner below or left of this one, so the two are sorted
    // before cutting.
    min = glm::min(corner, corner + extent);
    max = glm::max(corner, corner + extent);
    const float fill = fillAmount();
    if (fill <= 0.0f) {
        return false;
    }
    if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial360) {
        return true;
    }
    const int axis = _type == ImageType::Filled && _fillMethod == FillMethod::Vertical ? 1 : 0;
    const bool fromFarSide = _type == ImageType::Filled && _fillOrigin == 1;
    // A span from 10 to 110 with a fill of 0.25 shows 25: 10 to 35 from the near side, 85 to 110
    // from the far side.
    const float shown = (max[axis] - min[axis]) * fill;
    if (fromFarSide) {
        min[axis] = max[axis] - shown;
    } else {
        max[axis] = min[axis] + shown;
    }
    return true;
}

void Image::material(ConfigRef<UiMaterial> material) {
    _material = std::move(material);
    _materialInstance.reset();
}

UiMaterial& Image::InstanceMaterial() {
    const UiMaterial* source = material();
    // Each call copies whatever material() gives, an earlier instance included, and then replaces
    // that instance. Don't keep a reference from one call past the next.
    _materialInstance =
        source != nullptr ? std::make_shared<UiMaterial>(*source) : std::make_shared<UiMaterial>();
    return *_materialInstance;
}

} // namespace Quillon
