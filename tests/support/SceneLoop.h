#pragma once

#include "platform/async/CoroutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/SceneWorldHelpers.h"

#include <cstdint>
#include <string>

namespace Quillon::Testing {

// The scene module's own test loop: a scheduler and a scene manager driven in the Application's
// frame order (fixed steps owed by the scaled clock at 0.02 s, Update, routines, LateUpdate, end of
// frame), for tests that cannot link the app module. Everything else should use SceneTestWorld.
class SceneLoop : public SceneWorldHelpers<SceneLoop> {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kFrame = 1.0 / 60.0;

    explicit SceneLoop(std::string assetRoot = "/nonexistent-test-assets") : _scenes(std::move(assetRoot)) {}

    SceneManager& scenes() { return _scenes; }
    AssetDatabase& assets() { return _scenes.assets(); }
    CoroutineScheduler& scheduler() { return _scheduler; }
    LogCapture& log() { return _log; }

    void timeScale(double scale) { _timeScale = scale; }
    std::int64_t frameCount() const { return _frame; }
    std::int64_t fixedStepCount() const { return _fixedSteps; }

    void RunFrame(double deltaTime = kFrame) {
        ++_frame;
        _unscaled += deltaTime;
        _scaled += deltaTime * _timeScale;
        _scheduler.BeginFrame(_frame, _scaled, _unscaled, _unscaled);
        while (_fixedTime + kFixedStep <= _scaled + 1e-9) {
            _fixedTime += kFixedStep;
            ++_fixedSteps;
            _scenes.RunFixedUpdate();
            _scheduler.RunFixedStep();
        }
        _scenes.RunUpdate();
        _scheduler.RunRoutines();
        _scenes.RunLateUpdate();
        _scenes.RunEndOfFrame();
        _scheduler.RunEndOfFrame();
        _scenes.RunEndOfFrame();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }
    void RunFor(double seconds) {
        const double end = _unscaled + seconds - 1e-9;
        while (_unscaled < end) {
            RunFrame();
        }
    }

private:
    LogCapture _log;
    CoroutineScheduler _scheduler; // outlives the scenes: destroying behaviours stops their routines here
    SceneManager _scenes;
    std::int64_t _frame = 0;
    std::int64_t _fixedSteps = 0;
    double _scaled = 0;
    double _unscaled = 0;
    double _fixedTime = 0;
    double _timeScale = 1;
};

} // namespace Quillon::Testing
