/*
 * The pointer handlers and wholeNumbers() change the value through the value setter, which limits
 * it, stores it, updates the visuals and then tells the listeners. Start draws once so that values
 * already in the fields are shown before any change. The visuals are moved through anchors alone,
 * leaving the pixel layout to RectTransform.
 */
#include "platform/ui/Slider.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(Slider, field("minValue", &Slider::_minValue), field("maxValue", &Slider::_maxValue),
                field("value", &Slider::_value), field("interactable", &Slider::_interactable),
                field("wholeNumbers", &Slider::_wholeNumbers), field("fillRect", &Slider::_fillRect),
                field("handleRect", &Slider::_handleRect))

void Slider::value(float newValue) {
    // The bounds are put in order because std::clamp needs low <= high, while minValue may lie
    // above maxValue.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    float clamped = std::isnan(newValue) ? low : std::clamp(newValue, low, high);
    if (_wholeNumbers) {
        // Rounded inside the range: a fractional bound must not push the value out of it (a
        // range holding no whole number keeps its low end).
        const float lowWhole = std::ceil(low);
        const float highWhole = std::floor(high);
        // In a range of 0.5 to 3.7, the value 3.7 rounds to 4 and is brought back to 3. In 0.2 to
        // 0.8 the whole bounds cross (1 and 0), so the result is 0.2.
        clamped = lowWhole <= highWhole ? std::clamp(std::round(clamped), lowWhole, highWhole) : low;
    }
    // This also ends the recursion when a listener sets the value it was just given.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    // Listeners run from a copy, so one may add another during the call; the new one hears the
    // next change.
    const std::vector<ValueChanged> listeners = _valueChanged;
    for (const ValueChanged& listener : listeners) {
        listener(_value);
    }
}

float Slider::normalizedValue() const {
    const float range = _maxValue - _minValue;
    if (range == 0.0f || !std::isfinite(range)) {
        return 0.0f;
    }
    // A reversed range works too: from 10 down to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    const float t = (_value - _minValue) / range;
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

void Slider::wholeNumbers(bool value) {
    _wholeNumbers = value;
    // Setting the stored value again rounds it at once and notifies if that changed it. Switching
    // rounding off does not bring the fraction back.
    this->value(_value);
}

bool Slider::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(sceneObject());
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEventData& event) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!IsInteractable() || rect == nullptr) {
        return;
    }
    const float left = rect->min().x;
    const float width = rect->size().x;
    if (width == 0.0f || !std::isfinite(width)) {
        return;
    }
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25, or 2.5 in a range
    // of 0 to 10. Beyond the edges the value stays at that end.
    const float t = std::clamp((event.position.x - left) / width, 0.0f, 1.0f);
    value(_minValue + (_maxValue - _minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = _fillRect.get()) {
        fill->anchorMin({0.0f, 0.0f});
        fill->anchorMax({t, 1.0f});
    }
    if (RectTransform* handle = _handleRect.get()) {
        // Both x anchors sit at `t`, so the handle's width comes from its own size delta.
        handle->anchorMin({t, 0.0f});
        handle->anchorMax({t, 1.0f});
    }
}

} // namespace Quillon
