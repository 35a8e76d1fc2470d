#pragma once

#ifndef QUILLON_MODULE_TWEEN_INTERNAL
#error "tween/internal/TweenCore.h is private to the tween module; use its public headers"
#endif

// Internal to the tween module: the state behind a Tween handle.

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCallback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::internal {

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

enum class TweenValueType { Float, Vec2, Vec3, Vec4, Color, Quat, Path };

// Reads the start value and writes eased values of one animated property.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    virtual TweenValueType valueType() const = 0;
    virtual void Capture() = 0;
    virtual void Apply(float easedProgress) = 0;
    // Speed-based paths learn their duration from the captured path; others return `duration`.
    virtual float DurationAfterCapture(float duration) const { return duration; }
};

enum class TweenKind : std::uint8_t { Value, Sequence };

struct SequenceEntry {
    float time = 0;
    std::uint32_t child = kNoTween; // kNoTween for a callback entry
    TweenCallback callback;
};

struct TweenCore {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    std::uint32_t parent = kNoTween; // the sequence holding this tween
    std::uint64_t bornAtUpdate = 0;

    TweenKind kind = TweenKind::Value;
    std::unique_ptr<TweenValue> value;
    std::vector<SequenceEntry> entries;
    float lastInsertTime = 0; // sequences: where Join puts the next tween
    float sequenceTime = 0;   // sequences: the local time applied last

    // Settings.
    float duration = 0; // one loop, without the delay
    float delay = 0;
    int loops = 1; // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float timeScale = 1;
    bool unscaled = false;
    bool autoKill = true;
    bool recaptureOnRestart = false;
    bool speedBased = false; // the duration is known only once the value is captured
    std::string id;
    const void* target = nullptr;

    // Playback state.
    float elapsedDelay = 0;
    float position = 0; // within the current loop
    int completedLoops = 0;
    bool started = false;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool playPending = true;   // OnPlay of a tween made playing fires on its first update
    float appliedElapsed = -1; // nested tweens: the elapsed time applied last

    TweenCallback onStart;
    TweenCallback onPlay;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onRewind;
    TweenCallback onKill;

    bool nested() const { return parent != kNoTween; }
    bool isAtStart() const { return position <= 0 && completedLoops == 0; }
    // Loops a nested tween plays: a sequence cannot wait for ever.
    int effectiveLoops() const { return loops < 0 ? 1 : loops; }
    float loopsDuration() const { return duration * static_cast<float>(effectiveLoops()); }
};

} // namespace Quillon::internal
