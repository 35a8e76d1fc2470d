#pragma once

#include "platform/async/ActiveLoop.h"
#include "platform/async/Clock.h"
#include "platform/async/CoroutineScheduler.h"
#include "platform/scene/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// Where engine modules and the game plug into the frame. In frame order:
//   Input → (per owed fixed step: BeforeFixedUpdate, behaviours' FixedUpdate, AfterFixedUpdate,
//   NextFixedStep awaiters) → BeforeUpdate → behaviours' Update → AfterUpdate (navigation) →
//   routines → Tweens → behaviours' LateUpdate → AfterLateUpdate (cameras) → EndOfFrame (deferred
//   destroys, then these hooks, then EndOfFrame awaiters and scene loads) → Draw.
enum class LoopPhase {
    Input,
    BeforeFixedUpdate,
    AfterFixedUpdate,
    BeforeUpdate,
    AfterUpdate,
    Tweens,
    AfterLateUpdate,
    EndOfFrame,
    Draw,
};

const char* ToString(LoopPhase phase);

struct ApplicationSettings {
    std::string assetRoot = "assets";
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;
    // The longest frame the scaled clock accepts, so a stall does not owe a flood of fixed steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    bool headless = true;
};

// Game services that want pause, focus and quit notices without being behaviours.
class ApplicationListener {
public:
    virtual ~ApplicationListener() = default;
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
};

// The loop. Headless, RunFrame() advances a simulated clock by 1/targetFrameRate per frame and
// frames run back to back; a windowed front measures real frame times and calls RunFrame(realDeltaTime).
// Exceptions are caught per behaviour call and per hook, logged with its name, and the loop goes on.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    ~Application(); // Shutdown() if it has not run
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    SceneManager& scenes() { return _scenes; }
    CoroutineScheduler& scheduler() { return _scheduler; }
    const ApplicationSettings& settings() const { return _settings; }
    bool isHeadless() const { return _settings.headless; }

    // --- running ---
    // One frame of the simulated length (1 / targetFrameRate).
    void RunFrame();
    // One frame of `realDeltaTime` (clamped to maximumDeltaTime for the game clocks).
    void RunFrame(double realDeltaTime);
    void RunFrames(int count);
    // Simulated frames until `seconds` of unscaled time have passed (or Quit).
    void RunFor(double seconds);
    // Frames until Quit() (a guard of `maxFrames`, 0 = none); returns the frames run.
    std::int64_t Run(std::int64_t maxFrames = 0);
    // Ends the loop after the current frame.
    void Quit();
    bool isQuitting() const { return _quitRequested; }
    // Quit notices to behaviours and listeners, then every scene unloads. Runs once.
    void Shutdown();

    // --- notices (from the window front or tests) ---
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool isPaused() const { return _paused; }
    bool isFocused() const { return _focused; }
    void AddListener(ApplicationListener& listener);
    void RemoveListener(ApplicationListener& listener);

    // --- hooks ---
    using HookId = std::uint64_t;
    // Hooks of a phase run in ascending `order`, then in the order added. The name goes in error
    // logs. A hook added or removed during its phase takes effect next time.
    HookId AddHook(LoopPhase phase, std::string name, std::function<void()> hook, int order = 0);
    void RemoveHook(HookId id);

    // --- time ---
    // The current step's length: fixedDeltaTime inside the fixed steps, the scaled frame length otherwise.
    float deltaTime() const;
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float fixedDeltaTime() const { return _settings.fixedDeltaTime; }
    void fixedDeltaTime(float seconds);
    float fixedUnscaledDeltaTime() const;
    float timeScale() const { return _timeScale; }
    void timeScale(float scale); // >= 0
    // Scaled game time at the start of this frame (inside a fixed step: that step's time).
    double time() const;
    double unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _realTime; }
    // The time of the current (or last) fixed step on the scaled clock.
    double fixedTime() const { return _fixedTime; }
    double Now(Clock clock) const;
    std::int64_t frameCount() const { return _frameCount; }
    std::int64_t fixedStepCount() const { return _fixedStepCount; }
    bool inFixedTimeStep() const { return _inFixedStep; }
    int targetFrameRate() const { return _settings.targetFrameRate; }
    void targetFrameRate(int fps);

private:
    struct Hook {
        HookId id;
        LoopPhase phase;
        std::string name;
        std::function<void()> call;
        int order;
    };

    void RunHooks(LoopPhase phase);
    void RunFixedSteps();
    static double StepFromSetting(float seconds);

    ApplicationSettings _settings;
    CoroutineScheduler _scheduler;
    SceneManager _scenes;
    std::vector<std::shared_ptr<const Hook>> _hooks; // by phase, then order, then as added
    std::vector<std::shared_ptr<const Hook>> _hookRunBuffer;
    std::vector<ApplicationListener*> _listeners;
    HookId _nextHookId = 1;
    double _fixedStep = 0.02; // the setting at 0.1 µs precision, so 0.05f means 0.05
    float _timeScale = 1.0f;
    double _scaledTime = 0;
    double _unscaledTime = 0;
    double _realTime = 0;
    double _scaledDeltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _fixedTime = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedStepCount = 0;
    bool _inFixedStep = false;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _paused = false;
    bool _focused = true;
    ActiveLoop::Scope _active{*this}; // last: active only once everything above is made
};

} // namespace Quillon
