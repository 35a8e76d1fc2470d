#include "platform/ui/Button.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon {

QUILLON_REFLECT(Button, field("interactable", &Button::_interactable), field("onClick", &Button::_onClick))

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(sceneObject());
}

void Button::Press() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

} // namespace Quillon
