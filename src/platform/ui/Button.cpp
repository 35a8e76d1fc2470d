/*
 * Runs a button's action and keeps its image tinted to match its state. Clicks and submits both go
 * through Press, which checks IsInteractable before invoking the action. Pointer events, the
 * interactable setter and each Update lead to UpdateTint, which remembers the image's own colour
 * and the colour last written, so that it can tell its own tint from a change made elsewhere.
 */
#include "platform/ui/Button.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Quillon {

QUILLON_REFLECT(Button, field("interactable", &Button::_interactable), field("onClick", &Button::_onClick),
                field("normalColor", &Button::_normalColor), field("pressedColor", &Button::_pressedColor),
                field("disabledColor", &Button::_disabledColor))

void Button::interactable(bool value) {
    _interactable = value;
    UpdateTint();
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(sceneObject());
}

void Button::Press() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::Start() {
    UpdateTint();
}

void Button::Update() {
    // A canvas group above may have changed.
    UpdateTint();
}

void Button::OnDisable() {
    _pressed = false;
    if (!_tinted) {
        return;
    }
    // A disabled button leaves its image as it found it.
    if (Image* image = GetComponent<Image>(); image != nullptr && image->color() == _written) {
        image->color(_baseColor);
    }
    // Makes the next UpdateTint take the image's colour as a fresh base.
    _tinted = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = true;
    UpdateTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    UpdateTint();
}

void Button::UpdateTint() {
    Image* image = GetComponent<Image>();
    if (image == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // Without this comparison the tint would be multiplied into itself on each update, and a
    // colour set from outside would be overwritten.
    if (!_tinted || image->color() != _written) {
        _baseColor = image->color();
        _tinted = true;
    }
    // The disabled colour takes precedence over the pressed one. A base of (1, 0.5, 0, 1) times
    // the default pressed colour gives (0.78, 0.39, 0, 1).
    const glm::vec4 tint = !IsInteractable() ? _disabledColor : _pressed ? _pressedColor : _normalColor;
    _written = _baseColor * tint;
    image->color(_written);
}

} // namespace Quillon
