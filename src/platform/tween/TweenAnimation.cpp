/*
 * Turns a tween described by scene fields into one paused tween on the game's manager and forwards
 * playback calls to it. A table of binders, one slot per TweenProperty, supplies the getter and
 * setter; the transform slots are filled here and Bind fills or replaces slots. Start and the
 * playback calls go through EnsureTween, which tries to build the tween a single time and reads
 * the fields at that moment, so later edits to them do not reach it. Bind therefore has to run
 * before the first of those calls. The tween's completion callback captures this, so the tween is
 * killed with the behaviour.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace Quillon {

QUILLON_REFLECT_ENUM(TweenProperty, AnchoredPosition, SizeDelta, LocalPosition, LocalScale, LocalRotation,
                     Alpha, Color, FillAmount)
QUILLON_REFLECT(TweenAnimation, field("target", &TweenAnimation::_target),
                field("property", &TweenAnimation::_property), field("from", &TweenAnimation::_from),
                field("to", &TweenAnimation::_to), field("duration", &TweenAnimation::_duration),
                field("delay", &TweenAnimation::_delay), field("ease", &TweenAnimation::_ease),
                field("loops", &TweenAnimation::_loops), field("loopType", &TweenAnimation::_loopType),
                field("id", &TweenAnimation::_id), field("autoplay", &TweenAnimation::_autoplay),
                field("ignoreTimeScale", &TweenAnimation::_ignoreTimeScale),
                field("onComplete", &TweenAnimation::_onComplete), method("Play", &TweenAnimation::Play),
                method("Pause", &TweenAnimation::Pause),
                method("Restart", static_cast<void (TweenAnimation::*)()>(&TweenAnimation::Restart)),
                method("PlayForward", &TweenAnimation::PlayForward),
                method("PlayBackwards", &TweenAnimation::PlayBackwards),
                method("Rewind", &TweenAnimation::Rewind), method("Complete", &TweenAnimation::Complete))

namespace {

// Relies on FillAmount being the last enumerator: 7 + 1 gives 8 slots. An enumerator added after
// it would fall outside the tables.
constexpr std::size_t kPropertyCount = static_cast<std::size_t>(TweenProperty::FillAmount) + 1;

std::string_view PropertyName(TweenProperty property) {
    // Indexed by enumerator value, so the order here has to match TweenProperty.
    static constexpr std::array<std::string_view, kPropertyCount> kNames{
        "AnchoredPosition", "SizeDelta", "LocalPosition", "LocalScale",
        "LocalRotation",    "Alpha",     "Color",         "FillAmount"};
    return kNames[static_cast<std::size_t>(property)];
}

// Slots not assigned here stay empty functions, which EnsureTween treats as a property that cannot
// be animated. Three-component values travel in x, y and z of the vec4; w is 0 on reading and
// dropped on writing.
std::array<TweenPropertyBinder, kPropertyCount> TransformBinders() {
    std::array<TweenPropertyBinder, kPropertyCount> binders;
    binders[static_cast<std::size_t>(TweenProperty::LocalPosition)] = [](SceneObject& object,
                                                                         TweenPropertyAccess& access) {
        Transform* moved = &object.transform();
        access.get = [moved] { return glm::vec4(moved->localPosition(), 0.0f); };
        access.set = [moved](glm::vec4 value) { moved->localPosition(glm::vec3(value)); };
        return true;
    };
    binders[static_cast<std::size_t>(TweenProperty::LocalScale)] = [](SceneObject& object,
                                                                      TweenPropertyAccess& access) {
        Transform* scaled = &object.transform();
        access.get = [scaled] { return glm::vec4(scaled->localScale(), 0.0f); };
        access.set = [scaled](glm::vec4 value) { scaled->localScale(glm::vec3(value)); };
        return true;
    };
    // Euler angles are interpolated, so a turn past 180 degrees goes the way the designer wrote it.
    binders[static_cast<std::size_t>(TweenProperty::LocalRotation)] = [](SceneObject& object,
                                                                         TweenPropertyAccess& access) {
        Transform* turned = &object.transform();
        access.get = [turned] { return glm::vec4(turned->localEulerAngles(), 0.0f); };
        access.set = [turned](glm::vec4 value) { turned->localEulerAngles(glm::vec3(value)); };
        return true;
    };
    return binders;
}

std::array<TweenPropertyBinder, kPropertyCount>& Binders() {
    // Built on first use, so a Bind call made during static initialisation finds the transform
    // binders already in place and is not overwritten by them later.
    static std::array<TweenPropertyBinder, kPropertyCount> binders = TransformBinders();
    return binders;
}

} // namespace

void TweenAnimation::Bind(TweenProperty property, TweenPropertyBinder binder) {
    Binders()[static_cast<std::size_t>(property)] = std::move(binder);
}

TweenAnimation::~TweenAnimation() {
    Kill();
}

void TweenAnimation::Start() {
    if (_made) {
        return; // a call before the start made it and chose whether it plays
    }
    if (EnsureTween() && _autoplay) {
        _tween.Play();
    }
}

void TweenAnimation::OnDestroy() {
    Kill();
}

// Clearing the handle makes a second call harmless, as when OnDestroy is followed by the
// destructor. _made stays true, so no later call builds a new tween.
void TweenAnimation::Kill() {
    _tween.Kill();
    _tween = Tween();
}

bool TweenAnimation::EnsureTween() {
    if (_made) {
        return !_failed && _tween.IsActive();
    }
    // Set before anything can fail, so that a failed attempt is not repeated.
    _made = true;
    if (isDestroyed()) {
        _failed = true;
        return false;
    }
    SceneObject& object = _target ? *_target : sceneObject();
    const auto index = static_cast<std::size_t>(_property);
    TweenPropertyAccess access;
    // Slot 0 only gives the reference something to bind to when the index is out of range; the
    // test below stops on the index before that binder is called.
    const TweenPropertyBinder& binder = index < kPropertyCount ? Binders()[index] : Binders()[0];
    if (index >= kPropertyCount || !binder || !binder(object, access)) {
        _failed = true;
        Log::Error(
            "TweenAnimation on \"" + sceneObject().path() + "\": cannot animate " +
            (index < kPropertyCount ? std::string(PropertyName(_property)) : std::string("that property")) +
            " of \"" + object.path() + "\" (it has no component with that property)");
        return false;
    }
    // The vec4 getter and setter select the vec4 overload, which is also why From must receive a
    // vec4: another type would throw.
    _tween = Tween::manager().To(std::move(access.get), std::move(access.set), _to, _duration);
    // Without auto-kill the tween survives completion, so Restart and PlayBackwards still work on
    // it. The target is this component, not the animated object, so KillByTarget needs the
    // component's address to find it.
    _tween.From(_from)
        .SetDelay(_delay)
        .SetEase(_ease)
        .SetLoops(_loops, _loopType)
        .SetUnscaled(_ignoreTimeScale)
        .SetAutoKill(false)
        .SetTarget(this)
        .OnComplete([this] { _onComplete.Invoke(); });
    if (!_id.empty()) {
        _tween.SetId(_id);
    }
    // Leaves the tween stopped, so the caller decides whether it runs: Start plays it only with
    // _autoplay, while Pause as a first call leaves it still.
    _tween.Pause();
    return true;
}

void TweenAnimation::Play() {
    if (EnsureTween()) {
        _tween.Play();
    }
}

void TweenAnimation::Pause() {
    if (EnsureTween()) {
        _tween.Pause();
    }
}

void TweenAnimation::Restart(bool includeDelay) {
    if (EnsureTween()) {
        _tween.Restart(includeDelay);
    }
}

void TweenAnimation::PlayForward() {
    if (EnsureTween()) {
        _tween.PlayForward();
    }
}

void TweenAnimation::PlayBackwards() {
    if (EnsureTween()) {
        _tween.PlayBackwards();
    }
}

void TweenAnimation::Rewind() {
    if (EnsureTween()) {
        _tween.Rewind();
    }
}

void TweenAnimation::Complete() {
    if (EnsureTween()) {
        _tween.Complete();
    }
}

bool TweenAnimation::IsPlaying() const {
    return _tween.IsPlaying();
}

float TweenAnimation::Progress() const {
    const float duration = _tween.Duration();
    if (!_tween.IsActive()) {
        return 0.0f;
    }
    // Without a length there is nothing to divide by, so only the two ends exist.
    if (duration <= 0.0f) {
        return _tween.IsComplete() ? 1.0f : 0.0f;
    }
    // Elapsed counts along all loops, so the finished ones are taken off. With a duration of 2, an
    // elapsed time of 5 and 2 completed loops, 5 - 4 = 1 gives 0.5.
    const float position = _tween.Elapsed() - static_cast<float>(_tween.CompletedLoops()) * duration;
    return std::clamp(position / duration, 0.0f, 1.0f);
}

} // namespace Quillon
