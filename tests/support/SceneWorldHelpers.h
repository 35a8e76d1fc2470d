#pragma once

#include "platform/async/Task.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneLookup.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillon::Testing {

// What SceneTestWorld and SceneLoop both offer over their scene manager and frame loop:
// `World` has scenes() and RunFrame().
template <class World>
class SceneWorldHelpers {
public:
    // Loads now (Awake/OnEnable run); "<name>.json" names the text in error messages.
    Scene& LoadScene(const std::string& name, std::string_view json) {
        return Scenes().LoadSceneFromString(name, json, name + ".json");
    }
    // Registers text that stands in for assets/scenes|templates|config/<name>.json.
    void AddScene(const std::string& name, std::string json) {
        Scenes().assets().AddSceneText(name, std::move(json));
    }
    void AddTemplate(const std::string& name, std::string json) {
        Scenes().assets().AddTemplateText(name, std::move(json));
    }
    void AddConfig(const std::string& name, std::string json) {
        Scenes().assets().AddConfigText(name, std::move(json));
    }
    // An empty scene, so objects can be created in code.
    Scene& EmptyScene(const std::string& name = "Test") { return LoadScene(name, R"({"objects": []})"); }

    // Frames until the task completes; throws after `maxFrames`.
    template <class T>
    void RunUntilCompleted(const Task<T>& task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            static_cast<World&>(*this).RunFrame();
        }
        if (!task.IsCompleted()) {
            throw std::runtime_error("RunUntilCompleted: the task is still running after " +
                                     std::to_string(maxFrames) + " frames");
        }
    }

    // An object of any loaded scene by "Root/Child" path; throws when absent.
    SceneObject& Find(std::string_view path) { return FindLoadedObject(Scenes(), path); }
    // The first T on the object at `path`; throws when absent.
    template <class T>
    T& Get(std::string_view path) {
        return GetLoadedComponent<T>(Scenes(), path);
    }

private:
    SceneManager& Scenes() { return static_cast<World&>(*this).scenes(); }
};

} // namespace Quillon::Testing
