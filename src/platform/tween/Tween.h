#pragma once

#include "platform/reflect/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PathOptions.h"
#include "platform/tween/TweenCallback.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class Sequence;
class TweenManager;

namespace internal {
struct TweenCore;
}

// A handle to a tween that a TweenManager owns and advances: a cheap copyable value, like an id.
// Once its tween is killed (by hand, or on completion when auto-kill is on) the handle is inactive
// and every call on it does nothing. Handles must not outlive their manager.
//
// A value tween animates one property through a getter and a setter, so a canvas group's alpha, a
// camera's field of view, the time scale and a position are all the same mechanism:
//
//     Tween::To([&] { return group.alpha(); }, [&](float a) { group.alpha(a); }, 0.f, 0.5f)
//         .SetDelay(0.25f).SetEase(Ease::Linear).OnComplete([&] { Destroy(); });
//
// The start value is read when the tween first plays (after its delay), unless From() gives it.
class Tween {
public:
    Tween() = default;

    // --- tweens on the game's manager, which the loop advances once per frame ---
    static TweenManager& manager();
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                    glm::vec2 endValue, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 endValue, float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                    glm::vec4 endValue, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration);
    // Rotations interpolate along the shortest arc.
    static Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                    glm::quat endValue, float duration);
    static Tween ToPath(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                        std::vector<glm::vec3> waypoints, float duration, PathOptions options = {});
    static Sequence CreateSequence();

    // --- state ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Duration() const; // one loop, without the delay
    float Elapsed() const;  // time played along all loops, without the delay
    int CompletedLoops() const;
    float timeScale() const;
    void timeScale(float value) const; // multiplies the frame's delta time for this tween

    // --- settings; each returns this handle for chaining ---
    // Inside a sequence a tween keeps its ease, delay, loops and callbacks; the sequence's time
    // scale, clock and auto-kill govern it. Delay and loops must be set before it goes in.
    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    const Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart) const; // -1: for ever
    const Tween& SetUnscaled(bool unscaled = true) const; // runs on unscaled time, so it runs while paused
    const Tween& SetAutoKill(bool autoKill) const;        // default true: killed once complete
    const Tween& SetId(std::string id) const;
    const Tween& SetTarget(const void* target) const; // for TweenManager::KillByTarget
    // Read the start value again at each Restart instead of keeping the one read at first play.
    const Tween& SetRecaptureOnRestart(bool recapture = true) const;
    // A fixed start value instead of the one read at first play. Throws std::invalid_argument
    // when the tween animates another type.
    const Tween& From(float startValue) const;
    const Tween& From(glm::vec2 startValue) const;
    const Tween& From(glm::vec3 startValue) const;
    const Tween& From(glm::vec4 startValue) const;
    const Tween& From(Color startValue) const;
    const Tween& From(glm::quat startValue) const;

    const Tween& OnStart(TweenCallback callback) const;    // first play, after the delay
    const Tween& OnPlay(TweenCallback callback) const;     // each time it goes from stopped to playing
    const Tween& OnUpdate(TweenCallback callback) const;   // after each move
    const Tween& OnComplete(TweenCallback callback) const; // reached its end
    const Tween& OnRewind(TweenCallback callback) const;   // back at its start (backwards, Rewind, Restart)
    const Tween& OnKill(TweenCallback callback) const;

    // --- control; a tween inside a sequence is controlled through its sequence only ---
    const Tween& Play() const; // resumes in its current direction, if there is room to move
    const Tween& Pause() const;
    void PlayForward() const;
    void PlayBackwards() const; // towards its start; stops there, without the delay
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const; // to its start, stopped
    void Complete() const;                       // to its end at once; not for endless loops
    void Kill(bool complete = false) const;

    bool operator==(const Tween& other) const = default;

protected:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    internal::TweenCore* tweenCore() const; // null when inactive

    TweenManager* _manager = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Quillon
