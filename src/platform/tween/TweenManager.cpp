// Making tweens: value and path tweens, sequences and what is inserted into them.

#include "platform/tween/TweenManager.h"

#include "platform/tween/TweenPath.h"
#include "platform/tween/internal/PropertyValue.h"
#include "platform/tween/internal/TweenCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quillon {

using internal::kNoTween;
using internal::PropertyValue;
using internal::TweenCore;
using internal::TweenValueType;

namespace {

// The value behind a path tween. Capture has to run before Apply and DurationAfterCapture, because
// both read the path it builds from the object's current position and the waypoints.
class PathValue final : public internal::TweenValue {
public:
    PathValue(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
              std::vector<glm::vec3> waypoints, float speed, PathOptions options)
        : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)),
          _speed(speed), _options(std::move(options)) {
        // Room for the waypoints plus the captured start, so Capture can refill the list without
        // growing it.
        _points.reserve(_waypoints.size() + 1);
    }

    TweenValueType valueType() const override { return TweenValueType::Path; }
    void Capture() override {
        _points.clear();
        // The current position becomes the first point, so the path begins where the object stands
        // when the tween starts.
        _points.push_back(_getter());
        _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
        _path.Build(_points, _options.type, _options.closed);
    }
    void Apply(float easedProgress) override {
        _setter(_path.PointAt(easedProgress));
        if (_options.onDirection) {
            const glm::vec3 direction = _path.DirectionAt(easedProgress);
            // A zero direction says nothing about where to face, so the listener keeps the last
            // one it received.
            if (direction != glm::vec3(0.f)) {
                _options.onDirection(direction);
            }
        }
    }
    float DurationAfterCapture(float duration) const override {
        if (!_options.speedBased) {
            return duration;
        }
        // ToPath passes its duration argument as the speed, so a path 10 units long at speed 4
        // takes 2.5 seconds. A speed of zero or less gives duration 0, which StepForward finishes
        // at once when the loops are finite.
        return _speed > 0.f ? _path.length() / _speed : 0.f;
    }

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    std::vector<glm::vec3> _waypoints;
    // Units per second, used only when the options are speed-based.
    float _speed;
    PathOptions _options;
    std::vector<glm::vec3> _points;
    TweenPath _path;
};

} // namespace

// Defined here, where TweenCore is a complete type, because destroying the unique_ptr elements of
// _cores needs its definition.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// --- making tweens ---

TweenCore* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= _cores.size()) {
        return nullptr;
    }
    TweenCore* core = _cores[index].get();
    // A recycled slot has a higher generation, so a handle to its former tween gets null instead
    // of the new tween. A killed tween is refused at once, even before Sweep recycles it.
    return core->inUse && !core->killed && core->generation == generation ? core : nullptr;
}

std::uint32_t TweenManager::Allocate(bool sequence) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_cores.size());
        _cores.push_back(std::make_unique<TweenCore>());
        // Gives the free list room for every slot, so Sweep can return them without allocating.
        _free.reserve(_cores.size());
    }
    TweenCore& core = CoreAt(index);
    core.inUse = true;
    // Update raises the serial before it compares, so a tween made between frames moves in the
    // next update, while one made during an update waits.
    core.bornAtUpdate = _updateSerial;
    if (sequence) {
        core.kind = internal::TweenKind::Sequence;
        // ApplyState eases a sequence's whole timeline before placing its children, so Linear
        // leaves their own timing undistorted.
        core.ease = Ease::Linear;
    }
    _active.push_back(index);
    return index;
}

Tween TweenManager::Handle(std::uint32_t index) const {
    // This method is const but a Tween holds a mutable manager pointer, hence the cast.
    return Tween(const_cast<TweenManager*>(this), index, _cores[index]->generation);
}

template <class T>
Tween TweenManager::MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                              float duration) {
    // Checked before Allocate, so a rejected call does not leave a half-made tween in the active
    // list.
    if (!setter) {
        throw std::invalid_argument("Tween::To: the setter is empty");
    }
    const std::uint32_t index = Allocate(false);
    TweenCore& core = CoreAt(index);
    core.value = std::make_unique<PropertyValue<T>>(std::move(getter), std::move(setter), endValue);
    // A negative duration counts as 0, which puts the value at its end on the first step after the
    // delay.
    core.duration = std::max(0.f, duration);
    return Handle(index);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                       glm::vec2 endValue, float duration) {
    return MakeValue<glm::vec2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 endValue, float duration) {
    return MakeValue<glm::vec3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                       glm::vec4 endValue, float duration) {
    return MakeValue<glm::vec4>(std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float duration) {
    return MakeValue<Color>(std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                       glm::quat endValue, float duration) {
    return MakeValue<glm::quat>(std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::ToPath(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                           std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    if (!getter || !setter) {
        throw std::invalid_argument("Tween::ToPath: a path tween needs both a getter and a setter");
    }
    // Read before options is moved into the PathValue below.
    const bool speedBased = options.speedBased;
    const std::uint32_t index = Allocate(false);
    TweenCore& core = CoreAt(index);
    core.value = std::make_unique<PathValue>(std::move(getter), std::move(setter), std::move(waypoints),
                                             duration, std::move(options));
    core.speedBased = speedBased;
    // The length of a speed-based path is unknown until its start is captured; Startup then
    // replaces this 0 with length divided by speed.
    core.duration = speedBased ? 0.f : std::max(0.f, duration);
    return Handle(index);
}

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = Allocate(true);
    return Sequence(this, index, CoreAt(index).generation);
}

void TweenManager::InsertIntoSequence(std::uint32_t sequence, float time, const Tween& tween) {
    TweenCore& owner = CoreAt(sequence);
    if (owner.started) {
        throw std::logic_error(
            "Sequence: the sequence has already started; place its tweens before it plays");
    }
    // The outer sequence measured this one's duration when it was inserted, so growing it now
    // would leave that figure too short. The check also keeps two sequences from containing each
    // other.
    if (owner.nested()) {
        throw std::logic_error(
            "Sequence: the sequence is inside another sequence; build it before nesting it");
    }
    // Comes before the lookup, since an index and a generation mean something only in the manager
    // that issued them.
    if (tween._manager != this) {
        throw std::invalid_argument(tween._manager ? "Sequence: the tween belongs to another tween manager"
                                                   : "Sequence: the tween handle is empty");
    }
    TweenCore* child = tween.tweenCore();
    if (!child) {
        throw std::invalid_argument("Sequence: the tween is no longer active (killed or completed)");
    }
    if (tween._index == sequence) {
        throw std::invalid_argument("Sequence: a sequence cannot contain itself");
    }
    if (child->nested()) {
        throw std::invalid_argument("Sequence: the tween is already in a sequence");
    }
    if (child->started || child->elapsedDelay > 0.f) {
        throw std::invalid_argument("Sequence: the tween has already started playing");
    }
    if (child->speedBased) {
        throw std::invalid_argument(
            "Sequence: a speed-based path tween has no duration until it plays; give it a duration instead");
    }
    time = std::max(0.f, time);
    // From here on the child is nested: direct control calls ignore it and ApplySequence alone
    // positions it, so its own playing flags are cleared.
    child->parent = sequence;
    child->playing = false;
    child->playPending = false;
    _needsSweep = true; // drops it from the top-level list
    // Entries keep insertion order and are not sorted by time; ApplySequence depends on that order
    // to decide which overlapping tween writes last.
    owner.entries.push_back({time, tween._index, {}});
    owner.lastInsertTime = time;
    // Delay and all loops are measured now. A tween placed at 1 with a delay of 0.5 and 3 loops of
    // 2 seconds ends at 7.5, and the sequence grows only if that is past its present end.
    owner.duration = std::max(owner.duration, time + child->delay + child->loopsDuration());
}

void TweenManager::InsertCallback(std::uint32_t sequence, float time, TweenCallback callback) {
    TweenCore& owner = CoreAt(sequence);
    if (owner.started) {
        throw std::logic_error(
            "Sequence: the sequence has already started; place its callbacks before it plays");
    }
    if (owner.nested()) {
        throw std::logic_error(
            "Sequence: the sequence is inside another sequence; build it before nesting it");
    }
    time = std::max(0.f, time);
    // kNoTween marks the entry as a callback. Unlike a tween, it leaves lastInsertTime unchanged.
    owner.entries.push_back({time, kNoTween, std::move(callback)});
    // Extends the timeline so that a callback placed after the last tween is still reached.
    owner.duration = std::max(owner.duration, time);
}

} // namespace Quillon
