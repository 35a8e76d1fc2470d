#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

// Press feedback for a control: pressing shrinks `target` (its own transform when empty) to 0.9
// over a tenth of a second; releasing plays that back.
class ButtonTween final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kDuration = 0.1f;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    Ref<Transform> target;

private:
    Tween _tween;
    bool _prepared = false;
};

} // namespace Quillon
