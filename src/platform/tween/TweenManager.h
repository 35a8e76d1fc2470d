#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Quillon {

// Owns and advances tweens. The loop calls Update once per frame; nothing else moves a tween.
// Tweens advance in creation order, so of two tweens on one property the newer one wins; a tween
// made during Update first moves in the next one. Running tweens allocate nothing per frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
             float duration);
    Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
             float duration);
    Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
             float duration);
    Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
             float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
             float duration);
    Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat endValue,
             float duration);
    Tween ToPath(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 std::vector<glm::vec3> waypoints, float duration, PathOptions options = {});
    Sequence CreateSequence();

    // Operations on every tween with an id (tweens inside sequences excepted); each returns how
    // many tweens it reached.
    int PlayById(std::string_view id);
    int PauseById(std::string_view id);
    int PlayForwardById(std::string_view id);
    int PlayBackwardsById(std::string_view id);
    int RestartById(std::string_view id, bool includeDelay = true);
    int RewindById(std::string_view id, bool includeDelay = true);
    int CompleteById(std::string_view id);
    int KillById(std::string_view id, bool complete = false);
    std::vector<Tween> TweensById(std::string_view id) const;

    // For an object that goes away: kills every tween with that target. A tween inside a sequence
    // takes its whole sequence with it, since the sequence would write to the object too.
    int KillByTarget(const void* target, bool complete = false);
    int PauseByTarget(const void* target);
    int PlayByTarget(const void* target);
    void KillAll(bool complete = false);

    int activeCount() const; // live tweens, those inside sequences not counted

private:
    friend class Tween;
    friend class Sequence;

    internal::TweenCore& CoreAt(std::uint32_t index) { return *_cores[index]; }
    internal::TweenCore* Find(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Allocate(bool sequence);
    Tween Handle(std::uint32_t index) const;
    template <class T>
    Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
    template <class Operation>
    int ForEachWithId(std::string_view id, Operation operation);

    void DoPlay(std::uint32_t index);
    void DoPause(std::uint32_t index);
    void DoPlayForward(std::uint32_t index);
    void DoPlayBackwards(std::uint32_t index);
    void DoRestart(std::uint32_t index, bool includeDelay, bool play);
    void DoComplete(std::uint32_t index);
    void DoKill(std::uint32_t index, bool complete);
    void MarkKilled(std::uint32_t index);

    void Advance(std::uint32_t index, float deltaTime);
    bool Startup(std::uint32_t index);
    bool StepForward(std::uint32_t index, float deltaTime);
    bool StepBackward(internal::TweenCore& core, float deltaTime);
    void Finish(std::uint32_t index);
    void ApplyState(std::uint32_t index);
    void ApplySequence(std::uint32_t index, float time);
    void PlaceNested(std::uint32_t index, float localTime);
    // Calls one callback of a tween; false when the tween is gone afterwards.
    bool Fire(std::uint32_t index, TweenCallback internal::TweenCore::*callback);
    bool FireCallback(TweenCallback& callback);

    void InsertIntoSequence(std::uint32_t sequence, float time, const Tween& tween);
    void InsertCallback(std::uint32_t sequence, float time, TweenCallback callback);
    void Sweep();

    std::vector<std::unique_ptr<internal::TweenCore>> _cores; // stable addresses: callbacks may add tweens
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active; // top-level tweens in creation order
    std::uint64_t _updateSerial = 0;
    int _updateDepth = 0;
    int _callbackDepth = 0;
    bool _needsSweep = false;
};

} // namespace Quillon
