/*
 * Finds a button that a tap at its centre would reach, and describes it for the caller. Candidates
 * are taken in the order the scene search gives them: state checks come first, then a raycast at
 * the centre that must land on the button or a descendant. Both helpers climb the parent chain,
 * one to test that ancestry, the other to name the enclosing window.
 */
#include "game/Features/Autoplay/AutoplayButtons.h"

#include "game/Common/UI/Window.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Quillon {

namespace {

bool IsInside(const SceneObject& object, const SceneObject& ancestor) {
    // Starts at the object itself, so an object counts as inside itself.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->sceneObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

std::string WindowOf(const SceneObject& object) {
    // The nearest Window wins when windows are nested.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (t->sceneObject().GetComponent<Window>() != nullptr) {
            return t->sceneObject().name();
        }
    }
    return "screen";
}

} // namespace

std::optional<TappableButton> FindTappableButton(SceneManager& scenes,
                                                 const std::function<bool(const SceneObject&)>& wanted) {
    for (Button* button : scenes.FindObjectsOfType<Button>()) {
        const SceneObject& object = button->sceneObject();
        if (!button->isActiveAndEnabled() || !wanted(object) || !button->IsInteractable() ||
            !CanvasGroup::InteractableAt(object) || CanvasGroup::AlphaAt(object) <= 0.0f) {
            continue;
        }
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const glm::vec2 centre = rect->position();
        const Graphic* hit = PointerEvents::Raycast(centre);
        // The graphic hit may be a child, such as a label on the button's face, so ancestry is
        // tested rather than equality.
        if (hit == nullptr || !IsInside(hit->sceneObject(), object)) {
            continue; // covered, or nothing there to take the tap
        }
        TappableButton tappable{centre, object.name(), WindowOf(object)};
        // Without a non-empty label the object name set above stays.
        for (const Label* label : button->GetComponentsInChildren<Label>()) {
            if (!label->text().empty()) {
                tappable.text = label->text();
                break;
            }
        }
        return tappable;
    }
    return std::nullopt;
}

} // namespace Quillon
