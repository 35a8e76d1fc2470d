/*
 * Plays one of two configured animations on a canvas group as the window beside it opens or
 * closes. The handlers attached in OnEnable pass their animation to Play, which prepares both on
 * its first call, stops whatever runs and starts the new one. _running and _runningAnimation
 * change together, so a tween is stopped by the animation that started it.
 */
#include "game/Common/UI/AnimateWindowOpenClose.h"

#include "game/Common/UI/Window.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/CanvasGroup.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AnimateWindowOpenClose, field("animationOpen", &AnimateWindowOpenClose::animationOpen),
                field("animationClose", &AnimateWindowOpenClose::animationClose))

AnimateWindowOpenClose::~AnimateWindowOpenClose() {
    StopRunning();
}

void AnimateWindowOpenClose::StopRunning() {
    // Stop is virtual, so the tween goes back to its own animation instead of being killed
    // directly.
    if (_running.IsActive() && _runningAnimation != nullptr) {
        _runningAnimation->Stop(_running);
    }
    _running = Tween();
    _runningAnimation = nullptr;
}

void AnimateWindowOpenClose::Awake() {
    _group = GetComponent<CanvasGroup>();
    _window = GetComponent<Window>();
    if (_group == nullptr || _window == nullptr) {
        // Throwing here lets the other methods use both pointers without a null check.
        throw std::runtime_error(ToString() + ": needs a CanvasGroup and a Window on its object");
    }
}

void AnimateWindowOpenClose::OnEnable() {
    _window->Opened().Add(this, &AnimateWindowOpenClose::OnWindowOpened);
    _window->Closed().Add(this, &AnimateWindowOpenClose::OnWindowClosed);
}

void AnimateWindowOpenClose::OnDisable() {
    _window->Opened().Remove(this, &AnimateWindowOpenClose::OnWindowOpened);
    _window->Closed().Remove(this, &AnimateWindowOpenClose::OnWindowClosed);
    StopRunning();
}

void AnimateWindowOpenClose::OnWindowOpened(Window*) {
    Play(animationOpen.get());
}

void AnimateWindowOpenClose::OnWindowClosed(Window*) {
    Play(animationClose.get());
}

void AnimateWindowOpenClose::Play(CanvasGroupAnimation* animation) {
    // Prepared on first use: an animation that keeps a per-group sequence needs it.
    if (!_initialized) {
        _initialized = true;
        if (animationOpen) {
            animationOpen->Initialize(*_group);
        }
        if (animationClose) {
            animationClose->Initialize(*_group);
        }
    }
    // Must come before Animate, because the next line overwrites the handle needed to stop the old
    // tween.
    StopRunning();
    // With no animation configured, the previous one is still stopped and an empty tween is kept.
    _running = animation != nullptr ? animation->Animate(*_group) : Tween();
    _runningAnimation = animation;
}

} // namespace Quillon
