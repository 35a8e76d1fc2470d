// Scenes: loading and unloading, now or between frames, and the active scene.

#include "platform/scene/SceneManager.h"

#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneLifecycle.h"
#include "platform/scene/internal/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

std::unique_ptr<Scene> SceneManager::MakeScene(const std::string& name, const std::string& file) {
    // Stays -1 if the lookup throws, so a scene can still be loaded by name when the build list
    // cannot be read.
    int buildIndex = -1;
    try {
        buildIndex = _assets->BuildIndexOf(name);
    } catch (const std::exception&) {
        // A malformed build list is reported when it is loaded by index.
    }
    return std::make_unique<Scene>(*this, name, file, buildIndex);
}

Scene& SceneManager::AdoptScene(std::unique_ptr<Scene> scene) {
    // Taken before the pointer is moved. The reference stays valid as _scenes grows, because the
    // vector moves the owning pointers and not the scenes.
    Scene& adopted = *scene;
    _scenes.push_back(std::move(scene));
    // Only the first scene becomes active by itself; later loads leave the active scene as it is.
    if (!_activeScene) {
        _activeScene = &adopted;
    }
    return adopted;
}

Scene& SceneManager::LoadScene(const std::string& name) {
    // The text is read before anything is built, so an exception here leaves the list of scenes
    // unchanged.
    const std::string text = _assets->ReadSceneText(name);
    return LoadSceneFromString(name, text, _assets->ScenePath(name));
}

Scene& SceneManager::LoadSceneFromString(const std::string& name, std::string_view json,
                                         const std::string& file) {
    // The label stands in for the file path: name "Level" with no file gives "Level.json".
    const std::string label = file.empty() ? name + ".json" : file;
    // Objects are built before the scene is adopted, so if building throws, no half-filled scene
    // is left in _scenes.
    std::vector<SceneObject*> roots = internal::BuildSceneObjects(*this, json, label);
    Scene& scene = AdoptScene(MakeScene(name, label));
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> tree;
        // Inactive members are included, as they belong to the scene just as much and must lose
        // the template flag too.
        CollectTree(*root, tree, false);
        for (SceneObject* member : tree) {
            member->_isTemplate = false;
        }
        AttachRoot(*root, &scene);
    }
    // Awake/OnEnable across the whole scene in execution order, as if it were one tree.
    std::vector<Behaviour*> behaviours;
    // A second walk, after all roots are attached, so an Awake in one root can already find
    // objects under another. Only active objects are taken; the rest get Awake when they are
    // activated.
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> tree;
        CollectTree(*root, tree, true);
        for (SceneObject* member : tree) {
            for (const auto& behaviour : member->_behaviours) {
                behaviours.push_back(behaviour.get());
            }
        }
    }
    std::stable_sort(behaviours.begin(), behaviours.end(), SceneLifecycle::OrderedBefore);
    // An Awake or OnEnable may destroy behaviours later in the list, so the tokens are tested
    // before the raw pointers are touched.
    std::vector<std::weak_ptr<char>> alive;
    for (Behaviour* behaviour : behaviours) {
        alive.push_back(behaviour->lifeToken());
    }
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (alive[i].expired()) {
            continue;
        }
        Behaviour* behaviour = behaviours[i];
        if (behaviour->_destroyed || !behaviour->_sceneObject->activeInHierarchy() ||
            !IsLive(*behaviour->_sceneObject)) {
            continue;
        }
        Awaken(*behaviour);
        Enable(*behaviour);
    }
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    // Scenes are matched by address, and one that is not in the list is ignored.
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) {
        return;
    }
    // Roots may be destroyed or added while OnDestroy runs: take them one at a time.
    while (!scene._roots.empty()) {
        // The loop relies on this call taking the root out of scene._roots; otherwise it would not
        // end.
        DestroyObjectNow(*scene._roots.front());
    }
    scene._loaded = false;
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return !s; }));
    if (_activeScene == &scene) {
        // The earliest loaded of the remaining scenes takes over, or none if this was the last.
        // Unloading a scene that is not active leaves the active one alone.
        _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    }
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // Searches in load order, so if two scenes share a name the earlier one is returned.
    for (const auto& scene : _scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // Only addresses are compared, and a scene that is not in the list is refused with false, so
    // _activeScene cannot be set here to one the manager does not own.
    for (const auto& loaded : _scenes) {
        if (loaded.get() == &scene) {
            _activeScene = &scene;
            return true;
        }
    }
    return false;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene && SetActiveScene(*scene);
}

// The name is taken by value because the coroutine resumes after the caller's string may be gone.
Task<> SceneManager::LoadSceneAsync(std::string name) {
    // Loads happen between frames, never in the middle of a pass.
    co_await EndOfFrame();
    try {
        LoadScene(name);
    } catch (const std::exception& e) {
        Log::Error(std::string("LoadSceneAsync: ") + e.what());
        // Rethrown so that whoever awaits the task sees the failure; the log line appears even if
        // nobody does.
        throw;
    }
    co_await NextFrame();
}

Task<> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::vector<std::string>& scenes = _assets->buildScenes();
    // Checked at the call, since this overload is not a coroutine itself. With 3 scenes, 0 to 2
    // pass, while -1 and 3 are logged and come back as a failed task rather than a direct throw.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        const std::string message = "LoadSceneAsync: build index " + std::to_string(buildIndex) +
                                    " is not in " + _assets->buildListPath() + " (" +
                                    std::to_string(scenes.size()) + " scenes)";
        Log::Error(message);
        return Task<>::FromException(std::make_exception_ptr(std::out_of_range(message)));
    }
    return LoadSceneAsync(scenes[buildIndex]);
}

Task<> SceneManager::UnloadSceneAsync(std::string name) {
    co_await EndOfFrame();
    // Looked up after the wait, as the scene may have been loaded or unloaded in the meantime.
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        const std::string message = "UnloadSceneAsync: scene \"" + name + "\" is not loaded";
        Log::Error(message);
        throw std::invalid_argument(message);
    }
    UnloadScene(*scene);
    co_await NextFrame();
}

} // namespace Quillon
