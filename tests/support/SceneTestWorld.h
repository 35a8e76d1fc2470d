#pragma once

#include "platform/app/Application.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/SceneLookup.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillon::Testing {

// A headless application on the simulated clock (60 frames per second, fixed step 0.02 s) with the
// log captured, and helpers to load scenes from strings and to run frames and fixed steps.
//
//   SceneTestWorld world;
//   world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [{"type": "Spinner"}]}]})");
//   world.RunFrames(3);
//   EXPECT_EQ(world.Get<Spinner>("A").turns, 3);
class SceneTestWorld {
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

    // Loads now (Awake/OnEnable run); "<name>.json" names the text in error messages.
    Scene& LoadScene(const std::string& name, std::string_view json) {
        return scenes().LoadSceneFromString(name, json, name + ".json");
    }
    // Registers text that stands in for assets/scenes|templates|config/<name>.json.
    void AddScene(const std::string& name, std::string json) { assets().AddSceneText(name, std::move(json)); }
    void AddTemplate(const std::string& name, std::string json) {
        assets().AddTemplateText(name, std::move(json));
    }
    void AddConfig(const std::string& name, std::string json) {
        assets().AddConfigText(name, std::move(json));
    }
    // An empty scene, so objects can be created in code.
    Scene& EmptyScene(const std::string& name = "Test") { return LoadScene(name, R"({"objects": []})"); }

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
    // Frames until the task completes; throws after `maxFrames`.
    template <class T>
    void RunUntilCompleted(const Task<T>& task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            _app.RunFrame();
        }
        if (!task.IsCompleted()) {
            throw std::runtime_error("RunUntilCompleted: the task is still running after " +
                                     std::to_string(maxFrames) + " frames");
        }
    }

    // An object of any loaded scene by "Root/Child" path; throws when absent.
    SceneObject& Find(std::string_view path) { return FindLoadedObject(scenes(), path); }
    // The first T on the object at `path`; throws when absent.
    template <class T>
    T& Get(std::string_view path) {
        return GetLoadedComponent<T>(scenes(), path);
    }

private:
    LogCapture _log; // first in, last out: captures the application's shutdown too
    Application _app;
};

} // namespace Quillon::Testing
