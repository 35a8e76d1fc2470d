/*
 * Drives alpha, input and raycasts from one flag, so a hidden group cannot go on catching taps.
 */
#include "game/Common/UI/CanvasGroupExtensions.h"

#include "platform/ui/CanvasGroup.h"

namespace Quillon {

void CanvasGroupExtensions::SetActive(CanvasGroup& group, bool isActive) {
    group.alpha(isActive ? 1.0f : 0.0f);
    group.interactable(isActive);
    group.blocksRaycasts(isActive);
}

} // namespace Quillon
