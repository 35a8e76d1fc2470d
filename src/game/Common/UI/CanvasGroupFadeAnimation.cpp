/*
 * Puts the group at the starting end of the fade at once, then returns a tween that carries its
 * alpha to the other end over the set duration.
 */
#include "game/Common/UI/CanvasGroupFadeAnimation.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon {

QUILLON_REFLECT(CanvasGroupFadeAnimation, field("duration", &CanvasGroupFadeAnimation::duration),
                field("isIn", &CanvasGroupFadeAnimation::isIn))

Tween CanvasGroupFadeAnimation::Animate(CanvasGroup& canvasGroup) {
    if (isIn) {
        if (canvasGroup.alpha() > 0.0f) {
            canvasGroup.alpha(0.0f);
        }
    } else {
        canvasGroup.alpha(1.0f);
    }
    // The group may go before its tween does.
    Ref<CanvasGroup> group(canvasGroup);
    // Both callbacks check the Ref on each call: once the group is gone the getter reads 0 and the
    // setter writes nothing, so the tween can run out harmlessly.
    Tween tween = Tween::To([group] { return group ? group->alpha() : 0.0f; },
                            [group](float alpha) {
                                if (group) {
                                    group->alpha(alpha);
                                }
                            },
                            isIn ? 1.0f : 0.0f, duration);
    tween.SetEase(Ease::Linear).SetUnscaled().SetTarget(&canvasGroup);
    return tween;
}

} // namespace Quillon
