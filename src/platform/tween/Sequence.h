#pragma once

#include "platform/tween/Tween.h"

namespace Quillon {

// A tween that plays other tweens on one timeline. Its tweens are placed before it first plays;
// from then on it is controlled like any tween, and its ease (Linear by default) bends its timeline.
// Killing a sequence kills its tweens.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Each throws std::invalid_argument for a tween that cannot go in (inactive, already playing or
    // in a sequence, speed-based) and std::logic_error when this sequence has started or is nested.
    const Sequence& Append(const Tween& tween) const; // at the current end
    const Sequence& Join(const Tween& tween) const;   // at the time of the tween placed last
    const Sequence& Insert(float time, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    // Called when the timeline passes `time` going forward.
    const Sequence& InsertCallback(float time, TweenCallback callback) const;
    const Sequence& AppendCallback(TweenCallback callback) const;

private:
    friend class TweenManager;
    using Tween::Tween;
};

} // namespace Quillon
