/*
 * Shared access to the crosshair for the systems that move or show it, with the checks for missing
 * components and objects kept in one place.
 */
#include "game/Features/Player/CrosshairView.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillon {

InputEntity* CrosshairEntity(Contexts& contexts) {
    InputEntity* crosshair = contexts.input->crosshairEntity();
    // A non-null result promises a live rectangle, which is why callers dereference CrosshairRect
    // right after this check.
    if (crosshair == nullptr || !crosshair->hasScreenRect() || crosshair->screenRect().instance == nullptr) {
        return nullptr;
    }
    return crosshair;
}

RectTransform* CrosshairRect(InputEntity& crosshair) {
    return crosshair.hasScreenRect() ? crosshair.screenRect().instance : nullptr;
}

void ShowCrosshair(InputEntity& crosshair, bool shown) {
    if (!crosshair.hasSceneObject() || crosshair.sceneObject().instance == nullptr) {
        return;
    }
    SceneObject& object = *crosshair.sceneObject().instance;
    if (object.activeSelf() != shown) {
        object.SetActive(shown);
    }
}

} // namespace Quillon
