#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace Quillon {

class RectTransform;

// A value between `minValue` and `maxValue` shown by stretching `fillRect` across the slider's
// rectangle from the left (a health bar, a volume control).
class Slider final : public Behaviour {
public:
    using ValueChanged = std::function<void(float)>;

    float value() const { return _value; }
    // Clamped to the range; listeners hear a change only.
    void value(float newValue);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // 0..1 along the range (0 for an empty range).
    float normalizedValue() const;

    void AddValueChanged(ValueChanged listener) { _valueChanged.push_back(std::move(listener)); }

    void Start() override;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _interactable = true;
    Ref<RectTransform> _fillRect;

private:
    void UpdateVisuals();

    std::vector<ValueChanged> _valueChanged;
};

} // namespace Quillon
