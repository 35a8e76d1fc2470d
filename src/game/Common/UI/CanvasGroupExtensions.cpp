#include "game/Common/UI/CanvasGroupExtensions.h"

#include "game/Common/UI/CanvasExtensions.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon {

void CanvasGroupExtensions::SetActive(CanvasGroup& group, bool isActive) {
    group.alpha(isActive ? 1.0f : 0.0f);
    group.interactable(isActive);
    group.blocksRaycasts(isActive);
}

bool CanvasExtensions::IsVisible(const CanvasGroup& group) {
    return group.alpha() > 0.0f;
}

} // namespace Quillon
