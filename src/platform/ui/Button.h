#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

// A clickable control: a click (or a submit, as the back key sends) runs `onClick` while the
// button and every canvas group above it are interactable. The hit area is the object's own
// raycast graphic (usually its Image).
class Button final : public Behaviour, public IPointerClickHandler, public ISubmitHandler {
public:
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    // Own switch and the canvas groups above; what a click needs.
    bool IsInteractable() const;

    ActionList& onClick() { return _onClick; }

    // Clicks the button as the pointer would (nothing when not interactable).
    void Press();

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

    bool _interactable = true;
    ActionList _onClick;
};

} // namespace Quillon
