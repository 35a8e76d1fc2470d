#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillon::Testing {

// An object of any loaded scene by "Root/Child" path; throws when absent.
inline SceneObject& FindLoadedObject(const SceneManager& scenes, std::string_view path) {
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        if (SceneObject* found = scenes.GetSceneAt(i).Find(path)) {
            return *found;
        }
    }
    throw std::runtime_error("no object \"" + std::string(path) + "\" in the loaded scenes");
}

// The first T on the object at `path`; throws when absent.
template <class T>
T& GetLoadedComponent(const SceneManager& scenes, std::string_view path) {
    T* found = FindLoadedObject(scenes, path).template GetComponent<T>();
    if (!found) {
        throw std::runtime_error("object \"" + std::string(path) + "\" has no such component");
    }
    return *found;
}

} // namespace Quillon::Testing
