/*
 * Prepares one paused scale tween in Awake and reuses it for each press: pointer down restarts it,
 * pointer up runs it backwards.
 */
#include "game/Features/Input/ButtonTween.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Quillon {

QUILLON_REFLECT(ButtonTween, field("target", &ButtonTween::target))

void ButtonTween::Awake() {
    if (!target) {
        target = transform();
    }
    // The lambdas hold their own Ref, so a tween step after the transform is gone does nothing.
    Ref<Transform> scaled = target;
    _tween = Tween::To([scaled] { return scaled ? scaled->localScale() : glm::vec3(1.0f); },
                       [scaled](glm::vec3 scale) {
                           if (scaled) {
                               scaled->localScale(scale);
                           }
                       },
                       glm::vec3(kPressedScale), kDuration);
    // Without SetAutoKill(false) a finished tween would be discarded and could not be replayed.
    _tween.SetEase(Ease::InOutSine).SetAutoKill(false).SetTarget(this).Pause();
    _prepared = true;
}

void ButtonTween::OnDestroy() {
    Tween::manager().KillByTarget(this);
    _prepared = false;
}

void ButtonTween::OnPointerDown(const PointerEventData&) {
    // Ignores presses before Awake or after OnDestroy.
    if (_prepared) {
        _tween.Restart();
    }
}

void ButtonTween::OnPointerUp(const PointerEventData&) {
    if (_prepared) {
        _tween.PlayBackwards();
    }
}

} // namespace Quillon
