/*
 * Drives a tween on its own object to bring that object in and take it out. Inject looks the tween
 * up and hides the object, while MoveIn and MoveOut, which reflection exposes by name, reach the
 * tween through animation().
 */
#include "game/Features/Signals/MoveInOutAnimation.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenAnimation.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(MoveInOutAnimation, method("MoveIn", &MoveInOutAnimation::MoveIn),
                method("MoveOut", &MoveInOutAnimation::MoveOut))

void MoveInOutAnimation::Inject(DiContainer&) {
    if (_loaded) {
        return;
    }
    _loaded = true;
    _animation = GetComponent<TweenAnimation>();
    sceneObject().SetActive(false);
}

TweenAnimation& MoveInOutAnimation::animation() {
    // A tween missing at load is looked for again here, so its absence is reported only when a
    // move is asked for.
    if (_animation == nullptr) {
        _animation = GetComponent<TweenAnimation>();
        if (_animation == nullptr) {
            throw std::runtime_error(ToString() + ": no TweenAnimation on the object to move with");
        }
    }
    return *_animation;
}

void MoveInOutAnimation::MoveIn() {
    sceneObject().SetActive(true);
    animation().Restart();
}

void MoveInOutAnimation::MoveOut() {
    animation().PlayBackwards();
}

} // namespace Quillon
