/*
 * Places tweens, gaps and callbacks on a sequence's timeline by working out a time and handing it
 * to the manager. The core's duration serves as the current end and lastInsertTime as the anchor
 * for Join, so the order of calls decides the layout. Through an inactive handle each method does
 * nothing and still returns the sequence for chaining.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/internal/TweenCore.h"

#include <stdexcept>

namespace Quillon {

const Sequence& Sequence::Append(const Tween& tween) const {
    if (internal::TweenCore* core = tweenCore()) {
        _manager->InsertIntoSequence(_index, core->duration, tween);
    }
    return *this;
}

// After appending A (2 s) and B (1 s), B sits at 2, so a joined tween also starts at 2 rather than
// at the end, 3.
const Sequence& Sequence::Join(const Tween& tween) const {
    if (internal::TweenCore* core = tweenCore()) {
        _manager->InsertIntoSequence(_index, core->lastInsertTime, tween);
    }
    return *this;
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
    if (tweenCore()) {
        _manager->InsertIntoSequence(_index, time, tween);
    }
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (internal::TweenCore* core = tweenCore(); core && seconds > 0.f) {
        // The gap is added to duration directly, without the manager, so the started and nested
        // checks are made here. Zero or negative seconds skip even these checks.
        if (core->started || core->nested()) {
            throw std::logic_error("Sequence::AppendInterval: the sequence has already started or is nested");
        }
        // With a duration of 2, a gap of 0.5 puts the next Append at 2.5. lastInsertTime stays
        // put, so a Join after the gap still lines up with the last tween.
        core->duration += seconds;
    }
    return *this;
}

const Sequence& Sequence::InsertCallback(float time, TweenCallback callback) const {
    if (tweenCore()) {
        _manager->InsertCallback(_index, time, std::move(callback));
    }
    return *this;
}

// The time is fixed at the end as it stands now; tweens appended later do not push the callback
// back.
const Sequence& Sequence::AppendCallback(TweenCallback callback) const {
    if (internal::TweenCore* core = tweenCore()) {
        _manager->InsertCallback(_index, core->duration, std::move(callback));
    }
    return *this;
}

} // namespace Quillon
