#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Quillon {

class Graphic;
class SceneObject;

// The interface's pointer dispatch. Once per frame (the Application runs it after the fixed steps
// and before the behaviours' Update) it takes the frame's pointer events from Input in input order:
// a down hit-tests under the pointer and goes to the nearest down handler; moves while down are
// summed into ONE drag per pointer per frame (begin drag on the first); an up goes to the pressed
// object, a click follows when released over the same click handler, then the drag ends.
//
// Hit-testing sees graphics that are active and enabled, have `raycastTarget` and a RectTransform
// containing the point, and no CanvasGroup above them (or on them) with `blocksRaycasts` off.
// A hit inside a CanvasGroup with `interactable` off blocks what lies below but sends no events.
// Topmost first: higher Canvas sortingOrder, then the later-loaded scene, then later in the
// hierarchy (children over parents, later siblings over earlier ones).
class PointerEvents {
public:
    PointerEvents() = delete;

    // The graphics under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
    // The topmost graphic under a screen point, or null.
    static Graphic* Raycast(glm::vec2 screenPoint);

    static void Dispatch();
    // Sends a submit to every active, enabled ISubmitHandler on `object`; false when none took it.
    static bool Submit(SceneObject& object);
    // Forgets every pressed or dragged pointer, without events (a new application, between tests).
    static void Reset();
};

} // namespace Quillon
