/*
 * Judges visibility by the alpha value alone, whatever the group's other settings.
 */
#include "game/Common/UI/CanvasExtensions.h"

#include "platform/ui/CanvasGroup.h"

namespace Quillon {

bool CanvasExtensions::IsVisible(const CanvasGroup& group) {
    return group.alpha() > 0.0f;
}

} // namespace Quillon
