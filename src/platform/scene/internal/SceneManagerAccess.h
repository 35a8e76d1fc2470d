#pragma once

#ifndef QUILLON_MODULE_SCENE_INTERNAL
#error "scene/internal/SceneManagerAccess.h is private to the scene module; use its public headers"
#endif

// Internal to the scene module: what scene objects, behaviours, transforms and the loader tell the
// manager. Game code uses SceneManager's public members only.

#include "platform/scene/SceneManager.h"

#include <exception>
#include <string>
#include <utility>

namespace Quillon::internal {

class SceneManagerAccess {
public:
    static SceneObject& NewObject(SceneManager& manager, std::string name, bool isTemplate) {
        return manager.NewObject(std::move(name), isTemplate);
    }
    // Frees a template tree, or one the loader built and then gave up on.
    static void ForgetTemplate(SceneManager& manager, SceneObject& root) { manager.ForgetTemplate(root); }

    static void Reparent(SceneManager& manager, SceneObject& object, Transform* parent) {
        manager.Reparent(object, parent);
    }
    static int RootIndexOf(const SceneManager& manager, const SceneObject& object) {
        return manager.RootIndexOf(object);
    }
    static void SetRootIndex(SceneManager& manager, SceneObject& object, int index) {
        manager.SetRootIndex(object, index);
    }

    static void OnBehaviourAdded(SceneManager& manager, Behaviour& behaviour) {
        manager.OnBehaviourAdded(behaviour);
    }
    static void OnActiveChanged(SceneManager& manager, SceneObject& object, bool wasActive) {
        manager.OnActiveChanged(object, wasActive);
    }
    static void OnEnabledChanged(SceneManager& manager, Behaviour& behaviour) {
        manager.OnEnabledChanged(behaviour);
    }
    static void ReportRoutineFault(SceneManager& manager, Behaviour& behaviour, std::exception_ptr error) {
        manager.ReportRoutineFault(behaviour, std::move(error));
    }
};

} // namespace Quillon::internal
