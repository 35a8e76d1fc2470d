// Playback: play, pause, restart, complete and kill, and the frame update that advances tweens,
// fires their callbacks and recycles the killed ones.

#include "platform/tween/TweenManager.h"

#include "platform/tween/internal/TweenCore.h"

#include <algorithm>
#include <exception>

namespace Quillon {

using internal::kNoTween;
using internal::TweenCore;

namespace {

// Keeps the manager from recycling tweens while their callbacks or an update run.
struct DepthGuard {
    // A counter rather than a flag, because callbacks can trigger further callbacks. The
    // destructor lowers it on exceptions too, so a throwing callback cannot block Sweep for good.
    explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& _depth;
};

} // namespace

// --- control ---

void TweenManager::DoPlay(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    if (core.nested() || core.playing) {
        return;
    }
    // Room depends on direction: a finished tween can still play backwards, and one at its start
    // can still play forward.
    const bool roomToMove = core.backwards ? !core.isAtStart() : !core.complete;
    if (!roomToMove) {
        return;
    }
    core.playing = true;
    // Stops Advance from firing onPlay a second time for the same start.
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
    // Set before DoPlay, which uses the direction to judge whether there is room. A tween that is
    // already playing just turns round, without another onPlay.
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
    // Taken before the reset below, so onRewind fires only when the tween really had somewhere to
    // come back from.
    const bool wasAway = !core.isAtStart() || core.complete;
    core.complete = false;
    core.backwards = false;
    // Counting the delay as already served is how a restart skips it.
    core.elapsedDelay = includeDelay ? 0.f : core.delay;
    core.position = 0;
    core.completedLoops = 0;
    // A tween that has not started has no captured start value to write, so only its counters are
    // reset.
    if (core.started) {
        if (core.recaptureOnRestart && core.kind == internal::TweenKind::Value) {
            core.started = false; // reads its start value again when it next plays
        } else {
            // Writes the start value back. The setter is user code and may kill this tween, hence
            // the check that follows.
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
        // A tween that was already playing carries on without another onPlay.
        core.playing = true;
        core.playPending = false;
        Fire(index, &TweenCore::onPlay);
    }
}

void TweenManager::DoComplete(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    // An endless tween has no end to jump to.
    if (core.nested() || core.loops < 0 || core.complete) {
        return;
    }
    core.elapsedDelay = core.delay;
    // The start value, and for speed-based paths the duration, must exist before the end position
    // can be set.
    if (!core.started && !Startup(index)) {
        return;
    }
    core.backwards = false;
    // The end is the last loop at full length. With Yoyo, 3 loops give 2 completed, an even count,
    // so the value rests at its end; 2 loops give 1, an odd count, so it rests at its start.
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
        // Does nothing for an endless or already complete tween, which is then killed where it
        // stands. If auto-kill is on, Finish has already killed it and the check below avoids
        // doing so again.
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
    // Set before the children and the callback run, so a kill issued from inside onKill returns
    // early. The slot itself stays intact until Sweep.
    core.killed = true;
    core.playing = false;
    _needsSweep = true;
    // Children go through MarkKilled directly because DoKill ignores nested tweens; their onKill
    // callbacks run before the sequence's own.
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

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    Sweep();
    ++_updateSerial;
    std::exception_ptr firstError;
    {
        // Scoped so that the depth is back to its old value before the closing Sweep, which would
        // otherwise refuse to run.
        DepthGuard guard(_updateDepth);
        // Fixed up front, since callbacks may append tweens while the loop runs. Going by index
        // also survives the list reallocating.
        const std::size_t count = _active.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = _active[i];
            const TweenCore& core = CoreAt(index);
            if (!core.inUse || core.killed || core.nested() || !core.playing ||
                core.bornAtUpdate == _updateSerial) {
                continue;
            }
            const float deltaTime = (core.unscaled ? unscaledDeltaTime : scaledDeltaTime) * core.timeScale;
            try {
                // Forward and backward steps both expect a non-negative step; direction comes from
                // the backwards flag, not from the sign of the time scale.
                Advance(index, std::max(0.f, deltaTime));
            } catch (...) {
                // A tween that throws (its object is gone, say) would throw every frame and hold up
                // the tweens after it: it goes, the others move, and the loop hears of it once.
                if (!firstError) {
                    firstError = std::current_exception();
                }
                // An exception from onKill is dropped here so that the first error is the one
                // reported and the remaining tweens still move.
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

void TweenManager::Advance(std::uint32_t index, float deltaTime) {
    TweenCore& core = CoreAt(index);
    if (core.playPending) {
        core.playPending = false;
        // The callback may pause or kill the tween, in which case it must not move this frame.
        if (!Fire(index, &TweenCore::onPlay) || !core.playing) {
            return;
        }
    }
    if (core.backwards) {
        // Going back ignores the delay: the tween stops as soon as it reaches position 0 of its
        // first loop, firing onUpdate and then onRewind.
        const bool rewound = StepBackward(core, deltaTime);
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
        core.elapsedDelay += deltaTime;
        if (core.elapsedDelay < core.delay) {
            return;
        }
        // Time left over after the delay moves the tween in the same frame. With a delay of 0.25,
        // 0.24 already waited and a step of 0.016, the remaining 0.006 is played.
        deltaTime = core.elapsedDelay - core.delay;
        core.elapsedDelay = core.delay;
    }
    if (!core.started && !Startup(index)) {
        return;
    }
    const bool finished = StepForward(index, deltaTime);
    if (core.killed) {
        return;
    }
    // Set before ApplyState, which reads it to place a tween of zero duration.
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
    // Capture comes before onStart, so a callback that changes the property does not alter the
    // start value. DurationAfterCapture follows Capture because a path has no length until it is
    // built.
    core.started = true;
    if (core.value) {
        core.value->Capture();
        core.duration = core.value->DurationAfterCapture(core.duration);
    }
    return Fire(index, &TweenCore::onStart);
}

bool TweenManager::StepForward(std::uint32_t index, float deltaTime) {
    TweenCore& core = CoreAt(index);
    if (core.duration <= 0.f) {
        // An endless tween without a length can never use up its time, so it stays unfinished
        // instead of looping here for ever.
        if (core.loops < 0) {
            return false;
        }
        core.completedLoops = std::max(0, core.loops - 1);
        core.position = 0;
        return true;
    }
    core.position += deltaTime;
    // One long frame may cross several loops. With a duration of 2, 3 loops and a position of 4.5,
    // the passes leave 2.5 and then 0.5, with 2 loops completed. The last loop is clamped to its
    // end and reports the finish.
    while (core.position >= core.duration) {
        if (core.loops >= 0 && core.completedLoops + 1 >= core.loops) {
            core.position = core.duration;
            return true;
        }
        const float carry = core.position - core.duration;
        if (core.kind == internal::TweenKind::Sequence && core.loopType == LoopType::Restart) {
            // Play the loop out and rewind its tweens, so each loop starts from the same state.
            core.position = core.duration;
            // Going to the end first fires callbacks the frame would have jumped over; applying
            // position 0 next moves the nested tweens back in reverse order.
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

bool TweenManager::StepBackward(TweenCore& core, float deltaTime) {
    if (core.duration <= 0.f) {
        core.position = 0;
        core.completedLoops = 0;
        return true;
    }
    core.position -= deltaTime;
    while (core.position < 0.f) {
        if (core.completedLoops == 0) {
            core.position = 0;
            return true;
        }
        // Borrows a loop for each time the position falls below zero: with a duration of 2 and one
        // completed loop, stepping back 1 from 0.5 gives -0.5, which becomes 1.5 in the first
        // loop.
        core.position += core.duration;
        --core.completedLoops;
    }
    return core.isAtStart();
}

void TweenManager::Finish(std::uint32_t index) {
    TweenCore& core = CoreAt(index);
    // Cleared before onComplete, so a callback that restarts the tween sets it playing again.
    // Restart also clears complete, which keeps the auto-kill below from taking the restarted
    // tween.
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
    // Odd loops run in reverse: a quarter of the way into the second loop gives 0.75. Mirroring
    // before easing makes the return retrace the same curve.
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
    // The new time is stored before entries run, since their callbacks are user code; the
    // comparisons below use the local copy of the old one.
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
    // Leaving an unreached tween alone delays its capture, so its start value includes what
    // earlier tweens have written. Once started, a negative time clamps to 0 instead and restores
    // its start.
    if (!core.started && elapsed < 0.f) {
        return; // not reached yet
    }
    const float total = core.loopsDuration();
    const float clamped = std::clamp(elapsed, 0.f, total);
    const bool complete = elapsed >= total;
    // Skips tweens that have not moved, so one resting at its end does not keep overwriting the
    // property. The complete flag is compared too, because a zero-length tween has a clamped time
    // of 0 on both sides of its end.
    if (core.started && clamped == core.appliedElapsed && complete == core.complete) {
        return;
    }
    if (!core.started && !Startup(index)) {
        return;
    }
    core.appliedElapsed = clamped;
    const int loops = core.effectiveLoops();
    if (core.duration <= 0.f) {
        core.completedLoops = complete ? loops - 1 : 0;
        core.position = 0;
    } else if (complete) {
        core.completedLoops = loops - 1;
        core.position = core.duration;
    } else {
        // With a duration of 2 and 3 loops, a time of 4.5 gives 2 completed loops and a position
        // of 0.5. The minimum keeps the count within the last loop if the division rounds up.
        core.completedLoops = std::min(loops - 1, static_cast<int>(clamped / core.duration));
        core.position = clamped - static_cast<float>(core.completedLoops) * core.duration;
    }
    const bool wasComplete = core.complete;
    core.complete = complete;
    ApplyState(index);
    if (core.killed || !Fire(index, &TweenCore::onUpdate)) {
        return;
    }
    // Only the step that reaches the end fires this; moving back clears complete, so a later pass
    // can fire it again.
    if (complete && !wasComplete) {
        Fire(index, &TweenCore::onComplete);
    }
}

bool TweenManager::Fire(std::uint32_t index, TweenCallback TweenCore::*callback) {
    TweenCore& core = CoreAt(index);
    if (core.*callback) {
        FireCallback(core.*callback);
    }
    // The core can still be read after the callback because Sweep does not recycle slots while one
    // runs; callers must stop when this is false.
    return !core.killed;
}

bool TweenManager::FireCallback(TweenCallback& slot) {
    // The callback runs from a local, so it may replace itself (or kill its tween) while it runs.
    struct Restore {
        // The reference stays good during the call: cores do not move, and a started sequence
        // accepts no new entries. The destructor also runs on exceptions, and puts the callback
        // back unless the call installed another.
        TweenCallback& slot;
        TweenCallback local;
        ~Restore() {
            if (!slot) {
                slot = std::move(local);
            }
        }
    } restore{slot, std::move(slot)};
    // A moved-from std::function is not guaranteed to be empty, and the restore test depends on
    // it. While the callback runs, firing the same slot again does nothing.
    slot = nullptr;
    DepthGuard guard(_callbackDepth);
    restore.local();
    return true;
}

void TweenManager::Sweep() {
    // If something is still running, _needsSweep stays set and a later Update does the work.
    if (!_needsSweep || _updateDepth > 0 || _callbackDepth > 0) {
        return;
    }
    _needsSweep = false;
    std::size_t kept = 0;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = CoreAt(index);
        if (core.inUse && !core.killed && !core.nested()) {
            // Compacts in place and keeps creation order, which decides which of two tweens on one
            // property writes last. Nested tweens leave this list but keep their slots.
            _active[kept++] = index;
        }
    }
    _active.resize(kept);
    // Scans every slot rather than _active, because killed children of sequences are not listed
    // there.
    for (std::size_t i = 0; i < _cores.size(); ++i) {
        TweenCore& core = *_cores[i];
        if (!core.inUse || !core.killed) {
            continue;
        }
        // Set aside and handed back empty, so the slot keeps the list's capacity for its next
        // sequence.
        std::vector<internal::SequenceEntry> entries = std::move(core.entries);
        entries.clear();
        // The raised generation is what turns handles to the old tween inactive once the slot is
        // reused.
        const std::uint32_t generation = core.generation + 1;
        core = TweenCore{};
        core.generation = generation;
        core.entries = std::move(entries);
        _free.push_back(static_cast<std::uint32_t>(i));
    }
}

} // namespace Quillon
