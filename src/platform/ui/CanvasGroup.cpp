/*
 * Answers what opacity and interactability an object inherits by walking its Transform chain from
 * the object itself up to the root. AlphaAt multiplies the enabled groups it meets, so 0.5 under
 * 0.5 gives 0.25, while InteractableAt stops at the first enabled group that refuses. Neither
 * caches its result, so a changed group or parent counts from the next call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(CanvasGroup, field("alpha", &CanvasGroup::_alpha),
                field("interactable", &CanvasGroup::_interactable),
                field("blocksRaycasts", &CanvasGroup::_blocksRaycasts))

void CanvasGroup::alpha(float value) {
    _alpha = std::clamp(value, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->sceneObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->isActiveAndEnabled()) {
            alpha *= group->_alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->sceneObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->isActiveAndEnabled() && !group->_interactable) {
            return false;
        }
    }
    return true;
}

} // namespace Quillon
