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

float CanvasGroup::effectiveAlpha() const {
    float result = _alpha;
    for (Transform* parent = transform().parent(); parent != nullptr; parent = parent->parent()) {
        if (auto* group = parent->sceneObject().GetComponent<CanvasGroup>()) {
            result *= group->_alpha;
        }
    }
    return result;
}

} // namespace Quillon
