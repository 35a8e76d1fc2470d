/*
 * Implements the tween handle: a manager pointer, an index and a generation, resolved to the live
 * core on each call. Queries and settings read or write the core directly, while control calls go
 * to the manager. When the tween is gone, queries return neutral values and the other calls do
 * nothing, so handles may be kept longer than their tweens. The static factories create tweens on
 * one shared manager.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/internal/PropertyValue.h"
#include "platform/tween/internal/TweenCore.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

using internal::TweenCore;

namespace {

// Supplies the wording for the type mismatch message in SetFrom.
const char* ValueTypeName(internal::TweenValueType type) {
    switch (type) {
    case internal::TweenValueType::Float:
        return "a float";
    case internal::TweenValueType::Vec2:
        return "a vec2";
    case internal::TweenValueType::Vec3:
        return "a vec3";
    case internal::TweenValueType::Vec4:
        return "a vec4";
    case internal::TweenValueType::Color:
        return "a colour";
    case internal::TweenValueType::Quat:
        return "a quaternion";
    case internal::TweenValueType::Path:
        return "a path";
    }
    return "an unknown value";
}

// Shared by the From overloads. An inactive handle returns before the type check, so it never
// throws.
template <class T>
void SetFrom(TweenCore* core, const T& startValue) {
    if (!core) {
        return;
    }
    // A core without a value object is reported as a sequence, which has no start value of its
    // own. For a vec3 tween, From(1.f) throws with "the tween animates a vec3, not a float".
    if (!core->value || core->value->valueType() != internal::kValueTypeOf<T>) {
        throw std::invalid_argument(std::string("Tween::From: the tween animates ") +
                                    (core->value ? ValueTypeName(core->value->valueType()) : "a sequence") +
                                    ", not " + ValueTypeName(internal::kValueTypeOf<T>));
    }
    // The static_cast is valid only because the type tag was compared above; each tag must
    // therefore belong to exactly one PropertyValue<T>.
    static_cast<internal::PropertyValue<T>*>(core->value.get())->SetFrom(startValue);
}

// Guards the settings that must be in place before a tween joins a sequence. A null core passes,
// which keeps calls on an inactive handle silent.
void RequireTopLevel(const TweenCore* core, const char* what) {
    if (core && core->nested()) {
        throw std::logic_error(std::string("Tween::") + what +
                               ": the tween is already in a sequence; set it before adding the tween");
    }
}

} // namespace

TweenManager& Tween::manager() {
    // Constructed on the first call, so code that runs during static initialisation can already
    // create tweens.
    static TweenManager manager;
    return manager;
}

// This and the overloads below only forward to the shared manager. Code that needs another manager
// calls that manager's own To, as PathAnimation does.
Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat endValue,
                float duration) {
    return manager().To(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tween::ToPath(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    return manager().ToPath(std::move(getter), std::move(setter), std::move(waypoints), duration,
                            std::move(options));
}
Sequence Tween::CreateSequence() {
    return manager().CreateSequence();
}

// Every other method relies on this lookup. Null means either an empty handle or a tween that no
// longer exists under this index and generation. Look the core up again in each call instead of
// storing the pointer, since the tween can be killed in between.
TweenCore* Tween::tweenCore() const {
    return _manager ? _manager->Find(_index, _generation) : nullptr;
}

// --- state ---

bool Tween::IsActive() const {
    return tweenCore() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* core = tweenCore();
    return core && core->playing;
}

bool Tween::IsComplete() const {
    const TweenCore* core = tweenCore();
    return core && core->complete;
}

bool Tween::IsBackwards() const {
    const TweenCore* core = tweenCore();
    return core && core->backwards;
}

// Length of a single loop, not of all loops together; 0 when inactive.
float Tween::Duration() const {
    const TweenCore* core = tweenCore();
    return core ? core->duration : 0.f;
}

float Tween::Elapsed() const {
    const TweenCore* core = tweenCore();
    // Counts whole loops plus the position in the current one: 3 completed loops of 2 s and a
    // position of 0.5 give 6.5.
    return core ? static_cast<float>(core->completedLoops) * core->duration + core->position : 0.f;
}

int Tween::CompletedLoops() const {
    const TweenCore* core = tweenCore();
    return core ? core->completedLoops : 0;
}

float Tween::timeScale() const {
    const TweenCore* core = tweenCore();
    // 1 is the neutral speed, so a caller that multiplies by it needs no separate check for an
    // inactive tween.
    return core ? core->timeScale : 1.f;
}

void Tween::timeScale(float value) const {
    if (TweenCore* core = tweenCore()) {
        // Stored as given, without clamping, so 0 and negative values reach the core too.
        core->timeScale = value;
    }
}

// --- settings ---

const Tween& Tween::SetEase(Ease ease) const {
    // Unlike the delay and the loops, the ease may still be changed after the tween has been added
    // to a sequence.
    if (TweenCore* core = tweenCore()) {
        core->ease = ease;
    }
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    TweenCore* core = tweenCore();
    RequireTopLevel(core, "SetDelay");
    if (core) {
        // Negative delays become 0.
        core->delay = std::max(0.f, seconds);
    }
    return *this;
}

const Tween& Tween::SetLoops(int loops, LoopType loopType) const {
    TweenCore* core = tweenCore();
    RequireTopLevel(core, "SetLoops");
    if (core) {
        // Any negative count means endless and is stored as -1, and 0 is raised to 1: -5 becomes
        // -1, 0 becomes 1 and 3 stays 3.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = loopType;
    }
    return *this;
}

const Tween& Tween::SetUnscaled(bool unscaled) const {
    if (TweenCore* core = tweenCore()) {
        core->unscaled = unscaled;
    }
    return *this;
}

const Tween& Tween::SetAutoKill(bool autoKill) const {
    if (TweenCore* core = tweenCore()) {
        core->autoKill = autoKill;
    }
    return *this;
}

const Tween& Tween::SetId(std::string id) const {
    if (TweenCore* core = tweenCore()) {
        core->id = std::move(id);
    }
    return *this;
}

const Tween& Tween::SetTarget(const void* target) const {
    if (TweenCore* core = tweenCore()) {
        // Only the address is kept. The handle neither owns the target nor reads through it.
        core->target = target;
    }
    return *this;
}

const Tween& Tween::SetRecaptureOnRestart(bool recapture) const {
    if (TweenCore* core = tweenCore()) {
        core->recaptureOnRestart = recapture;
    }
    return *this;
}

// The argument type selects the overload, and it must match the type the tween was created with.
const Tween& Tween::From(float startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}
const Tween& Tween::From(glm::vec2 startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}
const Tween& Tween::From(glm::vec3 startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}
const Tween& Tween::From(glm::vec4 startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}
const Tween& Tween::From(Color startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}
const Tween& Tween::From(glm::quat startValue) const {
    SetFrom(tweenCore(), startValue);
    return *this;
}

// Each event has one slot, so a second OnStart replaces the first callback instead of adding to
// it. The same holds for the five setters below.
const Tween& Tween::OnStart(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onStart = std::move(callback);
    }
    return *this;
}
const Tween& Tween::OnPlay(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onPlay = std::move(callback);
    }
    return *this;
}
const Tween& Tween::OnUpdate(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}
const Tween& Tween::OnComplete(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}
const Tween& Tween::OnRewind(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onRewind = std::move(callback);
    }
    return *this;
}
const Tween& Tween::OnKill(TweenCallback callback) const {
    if (TweenCore* core = tweenCore()) {
        core->onKill = std::move(callback);
    }
    return *this;
}

// --- control ---

const Tween& Tween::Play() const {
    // The manager's control calls receive the index alone, without the generation. This check just
    // before the call is what stops an outdated handle from controlling a different tween under
    // the same index; keep the pair together in each control method.
    if (tweenCore()) {
        _manager->DoPlay(_index);
    }
    return *this;
}

const Tween& Tween::Pause() const {
    if (tweenCore()) {
        _manager->DoPause(_index);
    }
    return *this;
}

void Tween::PlayForward() const {
    if (tweenCore()) {
        _manager->DoPlayForward(_index);
    }
}

void Tween::PlayBackwards() const {
    if (tweenCore()) {
        _manager->DoPlayBackwards(_index);
    }
}

void Tween::Restart(bool includeDelay) const {
    if (tweenCore()) {
        // Restart and Rewind share one manager call and differ only in the last flag, true here
        // and false in Rewind.
        _manager->DoRestart(_index, includeDelay, true);
    }
}

void Tween::Rewind(bool includeDelay) const {
    if (tweenCore()) {
        _manager->DoRestart(_index, includeDelay, false);
    }
}

void Tween::Complete() const {
    if (tweenCore()) {
        _manager->DoComplete(_index);
    }
}

// The handle is const and keeps its index and generation. A holder that wants an empty handle
// assigns Tween() afterwards, as PathAnimation::Kill does. Calling Kill again once the tween is
// gone does nothing.
void Tween::Kill(bool complete) const {
    if (tweenCore()) {
        _manager->DoKill(_index, complete);
    }
}

} // namespace Quillon
