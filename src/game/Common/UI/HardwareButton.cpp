/*
 * Update writes the key state into a static flag, and LateUpdate lets one instance use it up, so
 * the sampling is over before the flag is read.
 */
#include "game/Common/UI/HardwareButton.h"

#include "game/Common/UI/Window.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

namespace Quillon {

QUILLON_REFLECT(HardwareButton)

bool HardwareButton::IsActive = true;
bool HardwareButton::_pressed = false;

void HardwareButton::Awake() {
    _window = Ref<Window>(GetComponentInParent<Window>(true));
    _hasButton = GetComponent<Button>() != nullptr;
    _pressed = false;
}

void HardwareButton::Update() {
    // Rewritten on every Update, so a press that nobody took does not carry over to the next
    // frame's sampling.
    _pressed = IsActive && Input::GetKeyDown(_buttonKeycode);
}

bool HardwareButton::CanTakePress() const {
    return !_window || _window->IsActive();
}

void HardwareButton::LateUpdate() {
    if (_pressed && CanTakePress()) {
        // Cleared before the click, so instances whose LateUpdate comes later this frame find no
        // press left.
        _pressed = false;
        Clicked();
    }
}

void HardwareButton::Clicked() {
    if (_hasButton) {
        PointerEvents::Submit(sceneObject());
    }
}

} // namespace Quillon
