#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

#include <glm/vec4.hpp>

namespace Quillon {

// A clickable control: a click (or a submit, as the back key sends) runs `onClick` while the
// button and every canvas group above it are interactable. The hit area is the object's own
// raycast graphic (usually its Image).
//
// The Image on the object is tinted: its own colour times `normalColor`, `pressedColor` while the
// pointer is down on the button, `disabledColor` while it is not interactable. A colour code sets
// on the image later becomes the colour the tint applies to.
class Button final : public Behaviour,
                     public IPointerClickHandler,
                     public ISubmitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void interactable(bool value);
    // Own switch and the canvas groups above; what a click needs.
    bool IsInteractable() const;
    bool pressed() const { return _pressed; }

    ActionList& onClick() { return _onClick; }

    // Clicks the button as the pointer would (nothing when not interactable).
    void Press();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    bool _interactable = true;
    ActionList _onClick;
    glm::vec4 _normalColor{1.0f};
    glm::vec4 _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

private:
    // Writes the tint for the current state onto the image.
    void UpdateTint();

    bool _pressed = false;
    bool _tinted = false;
    glm::vec4 _baseColor{1.0f};
    glm::vec4 _written{1.0f};
};

} // namespace Quillon
