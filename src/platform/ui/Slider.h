#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <vector>

namespace Quillon {

class RectTransform;

// A value between `minValue` and `maxValue` shown by stretching `fillRect` across the slider's
// rectangle from the left and placing `handleRect` at the value (a health bar, a volume control).
// While interactable (with every canvas group above), pressing or dragging the pointer on it sets
// the value from the pointer's x across the slider's rectangle; `wholeNumbers` rounds the value.
// The hit area is a raycast graphic on the slider's object or below it.
class Slider final : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    using ValueChanged = std::function<void(float)>;

    float value() const { return _value; }
    // Clamped to the range (and rounded with `wholeNumbers`); listeners hear a change only.
    void value(float newValue);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // 0..1 along the range (0 for an empty range).
    float normalizedValue() const;
    bool wholeNumbers() const { return _wholeNumbers; }
    void wholeNumbers(bool value);
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    // Own switch and the canvas groups above.
    bool IsInteractable() const;

    void AddValueChanged(ValueChanged listener) { _valueChanged.push_back(std::move(listener)); }

    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _interactable = true;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;

private:
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();

    std::vector<ValueChanged> _valueChanged;
};

} // namespace Quillon
