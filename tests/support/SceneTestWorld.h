#pragma once

#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/SceneWorldHelpers.h"

#include <stdexcept>
#include <string>

namespace Quillon::Testing {

// A headless application on the simulated clock (60 frames per second, fixed step 0.02 s) with the
// log captured, and helpers to load scenes from strings and to run frames and fixed steps.
//
//   SceneTestWorld world;
//   world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [{"type": "Spinner"}]}]})");
//   world.RunFrames(3);
//   EXPECT_EQ(world.Get<Spinner>("A").turns, 3);
class SceneTestWorld : public SceneWorldHelpers<SceneTestWorld> {
public:
    static ApplicationSettings DefaultSettings() {
        ApplicationSettings settings;
        settings.headless = true;
        // No files unless a test points here or adds text.
        settings.assetRoot = "/nonexistent-test-assets";
        return settings;
    }

    explicit SceneTestWorld(ApplicationSettings settings = DefaultSettings()) : _app(std::move(settings)) {}

    Application& app() { return _app; }
    SceneManager& scenes() { return _app.scenes(); }
    AssetDatabase& assets() { return _app.scenes().assets(); }
    LogCapture& log() { return _log; }

    void RunFrames(int count) { _app.RunFrames(count); }
    void RunFrame() { _app.RunFrame(); }
    void RunFor(double seconds) { _app.RunFor(seconds); }
    // Frames until `count` more fixed steps ran (the time scale must be above 0).
    void RunFixedSteps(int count) {
        if (_app.timeScale() <= 0) {
            throw std::logic_error("RunFixedSteps: the time scale is 0, no fixed step would come");
        }
        const auto target = _app.fixedStepCount() + count;
        while (_app.fixedStepCount() < target) {
            _app.RunFrame();
        }
    }

private:
    LogCapture _log; // first in, last out: captures the application's shutdown too
    Application _app;
};

} // namespace Quillon::Testing
