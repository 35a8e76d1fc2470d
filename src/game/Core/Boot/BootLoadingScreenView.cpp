/*
 * Fades a canvas group to transparent when start-up finishes, then destroys its own scene object.
 * Awake subscribes to the static BootDone event, OnBootDone starts the tween, and OnDestroy undoes
 * both.
 */
#include "game/Core/Boot/BootLoadingScreenView.h"

#include "game/Core/Boot/BootStrapper.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon {

QUILLON_REFLECT(BootLoadingScreenView, field("canvasGroup", &BootLoadingScreenView::canvasGroup),
                field("duration", &BootLoadingScreenView::duration),
                field("delay", &BootLoadingScreenView::delay), field("ease", &BootLoadingScreenView::ease))

void BootLoadingScreenView::Awake() {
    BootStrapper::BootDone().Add(this, &BootLoadingScreenView::OnBootDone);
    _subscribed = true;
}

void BootLoadingScreenView::OnDestroy() {
    // Without a prior Awake there is no subscription to take back.
    if (_subscribed) {
        BootStrapper::BootDone().Remove(this, &BootLoadingScreenView::OnBootDone);
        _subscribed = false;
    }
    // The completion callback captures this, so a tween that outlived the view would call into a
    // destroyed object. SetTarget(this) is what lets this call find it.
    Tween::manager().KillByTarget(this);
}

void BootLoadingScreenView::OnBootDone() {
    // The tween's lambdas hold their own copy of the reference and test it on every call, since
    // the group may disappear during the fade.
    Ref<CanvasGroup> group = canvasGroup;
    Tween::To([group] { return group ? group->alpha() : 0.0f; },
              [group](float alpha) {
                  if (group) {
                      group->alpha(alpha);
                  }
              },
              0.0f, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetTarget(this)
        .OnComplete([this] { sceneObject().manager().Destroy(sceneObject()); });
}

} // namespace Quillon
