#include "platform/tween/TweenManager.h"

#include "platform/tween/PropertyValue.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Quillon {

using internal::kNoTween;
using internal::PropertyValue;
using internal::TweenCore;
using internal::TweenValueType;

namespace {

class PathValue final : public internal::TweenValue {
public:
    PathValue(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
              std::vector<glm::vec3> waypoints, float speed, PathOptions options)
        : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)),
          _speed(speed), _options(std::move(options)) {
        _points.reserve(_waypoints.size() + 1);
    }

    TweenValueType Type() const override { return TweenValueType::Path; }
    void Capture() override {
        _points.clear();
        _points.push_back(_getter());
        _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
        _path.Build(_points, _options.type, _options.closed);
    }
    void Apply(float easedProgress) override {
        _setter(_path.PointAt(easedProgress));
        if (_options.onDirection) {
            const glm::vec3 direction = _path.DirectionAt(easedProgress);
            if (direction != glm::vec3(0.f)) {
                _options.onDirection(direction);
            }
        }
    }
    float DurationAfterCapture(float duration) const override {
        if (!_options.speedBased) {
            return duration;
        }
        return _speed > 0.f ? _path.Length() / _speed : 0.f;
    }

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    std::vector<glm::vec3> _waypoints;
    float _speed;
    PathOptions _options;
    std::vector<glm::vec3> _points;
    TweenPath _path;
};

// Keeps the manager from recycling tweens while their callbacks or an update run.
struct DepthGuard {
    explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& _depth;
};

} // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// --- making tweens ---

TweenCore* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= _cores.size()) {
        return nullptr;
    }
    TweenCore* core = _cores[index].get();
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
        _free.reserve(_cores.size());
    }
    TweenCore& core = CoreAt(index);
    core.inUse = true;
    core.bornAtUpdate = _updateSerial;
    if (sequence) {
        core.kind = internal::TweenKind::Sequence;
        core.ease = Ease::Linear;
    }
    _active.push_back(index);
    return index;
}

Tween TweenManager::Handle(std::uint32_t index) const {
    return Tween(const_cast<TweenManager*>(this), index, _cores[index]->generation);
}

template <class T>
Tween TweenManager::MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                              float duration) {
    if (!setter) {
        throw std::invalid_argument("Tween::To: the setter is empty");
    }
    const std::uint32_t index = Allocate(false);
    TweenCore& core = CoreAt(index);
    core.value = std::make_unique<PropertyValue<T>>(std::move(getter), std::move(setter), endValue);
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
    const bool speedBased = options.speedBased;
    const std::uint32_t index = Allocate(false);
    TweenCore& core = CoreAt(index);
    core.value = std::make_unique<PathValue>(std::move(getter), std::move(setter), std::move(waypoints),
                                             duration, std::move(options));
    core.speedBased = speedBased;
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
    if (owner.nested()) {
        throw std::logic_error(
            "Sequence: the sequence is inside another sequence; build it before nesting it");
    }
    if (tween._manager != this) {
        throw std::invalid_argument(tween._manager ? "Sequence: the tween belongs to another tween manager"
                                                   : "Sequence: the tween handle is empty");
    }
    TweenCore* child = tween.Core();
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
    child->parent = sequence;
    child->playing = false;
    child->playPending = false;
    _needsSweep = true; // drops it from the top-level list
    owner.entries.push_back({time, tween._index, {}});
    owner.lastInsertTime = time;
    owner.duration = std::max(owner.duration, time + child->delay + child->LoopsDuration());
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
    owner.entries.push_back({time, kNoTween, std::move(callback)});
    owner.duration = std::max(owner.duration, time);
}

// --- operations by id and target ---

template <class Operation>
int TweenManager::ForEachWithId(std::string_view id, Operation operation) {
    int reached = 0;
    const std::size_t count = _active.size(); // tweens made by callbacks meanwhile are left alone
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        const TweenCore& core = CoreAt(index);
        if (core.inUse && !core.killed && !core.nested() && core.id == id) {
            operation(index);
            ++reached;
        }
    }
    return reached;
}

int TweenManager::PlayById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlay(i); });
}
int TweenManager::PauseById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPause(i); });
}
int TweenManager::PlayForwardById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlayForward(i); });
}
int TweenManager::PlayBackwardsById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlayBackwards(i); });
}
int TweenManager::RestartById(std::string_view id, bool includeDelay) {
    return ForEachWithId(id, [this, includeDelay](std::uint32_t i) { DoRestart(i, includeDelay, true); });
}
int TweenManager::RewindById(std::string_view id, bool includeDelay) {
    return ForEachWithId(id, [this, includeDelay](std::uint32_t i) { DoRestart(i, includeDelay, false); });
}
int TweenManager::CompleteById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoComplete(i); });
}
int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachWithId(id, [this, complete](std::uint32_t i) { DoKill(i, complete); });
}

std::vector<Tween> TweenManager::TweensById(std::string_view id) const {
    std::vector<Tween> found;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = *_cores[index];
        if (core.inUse && !core.killed && !core.nested() && core.id == id) {
            found.push_back(Handle(index));
        }
    }
    return found;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    int reached = 0;
    const std::size_t count = _cores.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = *_cores[i];
        if (!core.inUse || core.killed || core.target != target) {
            continue;
        }
        std::uint32_t root = static_cast<std::uint32_t>(i);
        while (CoreAt(root).nested()) {
            root = CoreAt(root).parent;
        }
        DoKill(root, complete);
        ++reached;
    }
    return reached;
}

int TweenManager::PauseByTarget(const void* target) {
    int reached = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested() && core.target == target) {
            DoPause(_active[i]);
            ++reached;
        }
    }
    return reached;
}

int TweenManager::PlayByTarget(const void* target) {
    int reached = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested() && core.target == target) {
            DoPlay(_active[i]);
            ++reached;
        }
    }
    return reached;
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested()) {
            DoKill(_active[i], complete);
        }
    }
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = *_cores[index];
        count += core.inUse && !core.killed && !core.nested() ? 1 : 0;
    }
    return count;
}

// --- control ---

void TweenManager::DoPlay(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested() || core.playing) {
        return;
    }
    const bool roomToMove = core.backwards ? !core.AtStart() : !core.complete;
    if (!roomToMove) {
        return;
    }
    core.playing = true;
    core.playPending = false;
    Fire(index, &TweenCore::onPlay);
}

void TweenManager::DoPause(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested()) {
        return;
    }
    core.playing = false;
    core.playPending = false;
}

void TweenManager::DoPlayForward(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested()) {
        return;
    }
    core.backwards = false;
    DoPlay(index);
}

void TweenManager::DoPlayBackwards(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested()) {
        return;
    }
    core.backwards = true;
    DoPlay(index);
}

void TweenManager::DoRestart(std::uint32_t index, bool includeDelay, bool play) {
    TweenCore& core = CoreAt(index);
    if (core.nested()) {
        return;
    }
    const bool wasAway = !core.AtStart() || core.complete;
    core.complete = false;
    core.backwards = false;
    core.elapsedDelay = includeDelay ? 0.f : core.delay;
    core.position = 0;
    core.completedLoops = 0;
    if (core.started) {
        if (core.recaptureOnRestart && core.kind == internal::TweenKind::Value) {
            core.started = false; // reads its start value again when it next plays
        } else {
            ApplyState(index);
            if (core.killed) {
                return;
            }
        }
    }
    if (wasAway && !Fire(index, &TweenCore::onRewind)) {
        return;
    }
    if (!play) {
        core.playing = false;
        core.playPending = false;
    } else if (!core.playing) {
        core.playing = true;
        core.playPending = false;
        Fire(index, &TweenCore::onPlay);
    }
}

void TweenManager::DoComplete(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested() || core.loops < 0 || core.complete) {
        return;
    }
    core.elapsedDelay = core.delay;
    if (!core.started && !Startup(index)) {
        return;
    }
    core.backwards = false;
    core.completedLoops = std::max(0, core.loops - 1);
    core.position = core.duration;
    core.complete = true;
    ApplyState(index);
    if (core.killed || !Fire(index, &TweenCore::onUpdate)) {
        return;
    }
    Finish(index);
}

void TweenManager::DoKill(std::uint32_t index, bool complete) {
    TweenCore& core = CoreAt(index);
    if (core.nested() || core.killed) {
        return;
    }
    if (complete) {
        DoComplete(index);
        if (core.killed) {
            return;
        }
    }
    MarkKilled(index);
}

void TweenManager::MarkKilled(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.killed) {
        return;
    }
    core.killed = true;
    core.playing = false;
    _needsSweep = true;
    for (std::size_t i = 0; i < core.entries.size(); ++i) {
        if (core.entries[i].child != kNoTween) {
            MarkKilled(core.entries[i].child);
        }
    }
    if (core.onKill) {
        FireCallback(core.onKill);
    }
}

// --- the frame update ---

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Sweep();
    ++_updateSerial;
    std::exception_ptr firstError;
    {
        DepthGuard guard(_updateDepth);
        const std::size_t count = _active.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = _active[i];
            const TweenCore& core = CoreAt(index);
            if (!core.inUse || core.killed || core.nested() || !core.playing ||
                core.bornAtUpdate == _updateSerial) {
                continue;
            }
            const float delta = (core.unscaled ? unscaledDelta : scaledDelta) * core.timeScale;
            try {
                Advance(index, std::max(0.f, delta));
            } catch (...) {
                // A tween that throws (its object is gone, say) would throw every frame and hold up
                // the tweens after it: it goes, the others move, and the loop hears of it once.
                if (!firstError) {
                    firstError = std::current_exception();
                }
                try {
                    MarkKilled(index);
                } catch (...) {
                }
            }
        }
    }
    Sweep();
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void TweenManager::Advance(std::uint32_t index, float delta) {
    TweenCore& core = CoreAt(index);
    if (core.playPending) {
        core.playPending = false;
        if (!Fire(index, &TweenCore::onPlay) || !core.playing) {
            return;
        }
    }
    if (core.backwards) {
        const bool rewound = StepBackward(core, delta);
        core.complete = false;
        ApplyState(index);
        if (core.killed || !Fire(index, &TweenCore::onUpdate)) {
            return;
        }
        if (rewound) {
            core.playing = false;
            Fire(index, &TweenCore::onRewind);
        }
        return;
    }
    if (core.elapsedDelay < core.delay) {
        core.elapsedDelay += delta;
        if (core.elapsedDelay < core.delay) {
            return;
        }
        delta = core.elapsedDelay - core.delay;
        core.elapsedDelay = core.delay;
    }
    if (!core.started && !Startup(index)) {
        return;
    }
    const bool finished = StepForward(index, delta);
    if (core.killed) {
        return;
    }
    core.complete = finished;
    ApplyState(index);
    if (core.killed || !Fire(index, &TweenCore::onUpdate)) {
        return;
    }
    if (finished) {
        Finish(index);
    }
}

bool TweenManager::Startup(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    core.started = true;
    if (core.value) {
        core.value->Capture();
        core.duration = core.value->DurationAfterCapture(core.duration);
    }
    return Fire(index, &TweenCore::onStart);
}

bool TweenManager::StepForward(std::uint32_t index, float delta) {
    TweenCore& core = CoreAt(index);
    if (core.duration <= 0.f) {
        if (core.loops < 0) {
            return false;
        }
        core.completedLoops = std::max(0, core.loops - 1);
        core.position = 0;
        return true;
    }
    core.position += delta;
    while (core.position >= core.duration) {
        if (core.loops >= 0 && core.completedLoops + 1 >= core.loops) {
            core.position = core.duration;
            return true;
        }
        const float carry = core.position - core.duration;
        if (core.kind == internal::TweenKind::Sequence && core.loopType == LoopType::Restart) {
            // Play the loop out and rewind its tweens, so each loop starts from the same state.
            core.position = core.duration;
            ApplyState(index);
            if (core.killed) {
                return false;
            }
            core.position = 0;
            ++core.completedLoops;
            ApplyState(index);
            if (core.killed) {
                return false;
            }
        } else {
            ++core.completedLoops;
        }
        core.position = carry;
    }
    return false;
}

bool TweenManager::StepBackward(TweenCore& core, float delta) {
    if (core.duration <= 0.f) {
        core.position = 0;
        core.completedLoops = 0;
        return true;
    }
    core.position -= delta;
    while (core.position < 0.f) {
        if (core.completedLoops == 0) {
            core.position = 0;
            return true;
        }
        core.position += core.duration;
        --core.completedLoops;
    }
    return core.AtStart();
}

void TweenManager::Finish(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    core.playing = false;
    if (!Fire(index, &TweenCore::onComplete)) {
        return;
    }
    if (core.autoKill && core.complete && !core.nested()) {
        MarkKilled(index);
    }
}

void TweenManager::ApplyState(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    float progress;
    if (core.duration > 0.f) {
        progress = core.position / core.duration;
    } else {
        progress = core.complete ? 1.f : 0.f;
    }
    if (core.loopType == LoopType::Yoyo && core.completedLoops % 2 == 1) {
        progress = 1.f - progress;
    }
    const float eased = EvaluateEase(core.ease, progress);
    if (core.kind == internal::TweenKind::Value) {
        core.value->Apply(eased);
    } else {
        ApplySequence(index, eased * core.duration);
    }
}

void TweenManager::ApplySequence(std::uint32_t index, float time) {
    TweenCore& sequence = CoreAt(index);
    const float previous = sequence.sequenceTime;
    sequence.sequenceTime = time;
    const bool forward = time >= previous;
    // Forward, later tweens win where they overlap; backward, earlier ones restore their start.
    const std::size_t count = sequence.entries.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = forward ? n : count - 1 - n;
        const float at = sequence.entries[i].time;
        const std::uint32_t child = sequence.entries[i].child;
        if (child != kNoTween) {
            PlaceNested(child, time - at);
        } else if (forward &&
                   ((previous < at && at <= time) || (at == 0.f && previous == 0.f && time > 0.f))) {
            FireCallback(sequence.entries[i].callback);
        }
        if (sequence.killed) {
            return;
        }
    }
}

void TweenManager::PlaceNested(std::uint32_t index, float localTime) {
    TweenCore& core = CoreAt(index);
    const float elapsed = localTime - core.delay;
    if (!core.started && elapsed < 0.f) {
        return; // not reached yet
    }
    const float total = core.LoopsDuration();
    const float clamped = std::clamp(elapsed, 0.f, total);
    const bool complete = elapsed >= total;
    if (core.started && clamped == core.appliedElapsed && complete == core.complete) {
        return;
    }
    if (!core.started && !Startup(index)) {
        return;
    }
    core.appliedElapsed = clamped;
    const int loops = core.EffectiveLoops();
    if (core.duration <= 0.f) {
        core.completedLoops = complete ? loops - 1 : 0;
        core.position = 0;
    } else if (complete) {
        core.completedLoops = loops - 1;
        core.position = core.duration;
    } else {
        core.completedLoops = std::min(loops - 1, static_cast<int>(clamped / core.duration));
        core.position = clamped - static_cast<float>(core.completedLoops) * core.duration;
    }
    const bool wasComplete = core.complete;
    core.complete = complete;
    ApplyState(index);
    if (core.killed || !Fire(index, &TweenCore::onUpdate)) {
        return;
    }
    if (complete && !wasComplete) {
        Fire(index, &TweenCore::onComplete);
    }
}

bool TweenManager::Fire(std::uint32_t index, TweenCallback TweenCore::*callback) {
    TweenCore& core = CoreAt(index);
    if (core.*callback) {
        FireCallback(core.*callback);
    }
    return !core.killed;
}

bool TweenManager::FireCallback(TweenCallback& slot) {
    // The callback runs from a local, so it may replace itself (or kill its tween) while it runs.
    struct Restore {
        TweenCallback& slot;
        TweenCallback local;
        ~Restore() {
            if (!slot) {
                slot = std::move(local);
            }
        }
    } restore{slot, std::move(slot)};
    slot = nullptr;
    DepthGuard guard(_callbackDepth);
    restore.local();
    return true;
}

void TweenManager::Sweep() {
    if (!_needsSweep || _updateDepth > 0 || _callbackDepth > 0) {
        return;
    }
    _needsSweep = false;
    std::size_t kept = 0;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = CoreAt(index);
        if (core.inUse && !core.killed && !core.nested()) {
            _active[kept++] = index;
        }
    }
    _active.resize(kept);
    for (std::size_t i = 0; i < _cores.size(); ++i) {
        TweenCore& core = *_cores[i];
        if (!core.inUse || !core.killed) {
            continue;
        }
        std::vector<internal::SequenceEntry> entries = std::move(core.entries);
        entries.clear();
        const std::uint32_t generation = core.generation + 1;
        core = TweenCore{};
        core.generation = generation;
        core.entries = std::move(entries);
        _free.push_back(static_cast<std::uint32_t>(i));
    }
}

} // namespace Quillon
