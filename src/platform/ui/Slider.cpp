#include "platform/ui/Slider.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(Slider, field("minValue", &Slider::_minValue), field("maxValue", &Slider::_maxValue),
                field("value", &Slider::_value), field("interactable", &Slider::_interactable),
                field("fillRect", &Slider::_fillRect))

void Slider::value(float newValue) {
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    const float clamped = std::isnan(newValue) ? low : std::clamp(newValue, low, high);
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    const std::vector<ValueChanged> listeners = _valueChanged;
    for (const ValueChanged& listener : listeners) {
        listener(_value);
    }
}

float Slider::normalizedValue() const {
    const float range = _maxValue - _minValue;
    if (range == 0.0f) {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    RectTransform* fill = _fillRect.get();
    if (fill == nullptr) {
        return;
    }
    fill->anchorMin({0.0f, 0.0f});
    fill->anchorMax({normalizedValue(), 1.0f});
}

} // namespace Quillon
