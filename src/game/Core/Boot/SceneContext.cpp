/*
 * Builds a scene's container when the scene context wakes and hands it over when the context is
 * destroyed. Awake picks the parent container, registers with the project context, runs the asset
 * installers, then the behaviour installers, and last queues the scene's behaviours for injection.
 * A parent scene must therefore be loaded, with its own context awake, before this one wakes.
 */
#include "game/Core/Boot/SceneContext.h"

#include "game/Core/Boot/ProjectContext.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SceneContext, executionOrder(-10000), field("installers", &SceneContext::installers),
                field("monoInstallers", &SceneContext::monoInstallers),
                field("parentScene", &SceneContext::parentScene))

SceneContext::SceneContext() = default;
// Defined here and not in the header, because the unique_ptr member needs the complete DiContainer
// type to destroy it.
SceneContext::~SceneContext() = default;

DiContainer& SceneContext::container() {
    // Null before Awake has made the container and again after OnDestroy has moved it away.
    if (!_container) {
        throw std::logic_error("SceneContext: " + ToString() + " has not installed its container yet");
    }
    return *_container;
}

void SceneContext::Awake() {
    SceneManager& scenes = sceneObject().manager();
    ProjectContext& project = ProjectContext::Of(scenes);
    DiContainer* parent = &project.container();
    if (!parentScene.empty()) {
        Scene* scene = scenes.GetSceneByName(parentScene);
        SceneContext* parentContext = scene != nullptr ? project.Find(*scene) : nullptr;
        if (parentContext == nullptr) {
            throw std::runtime_error("SceneContext: " + ToString() + ": parent scene \"" + parentScene +
                                     "\" is not loaded or has no SceneContext");
        }
        parent = &parentContext->container();
    }
    _container = parent->CreateSubContainer();
    _project = &project;
    // Added only once the container exists, so a context returned by Find can be asked for its
    // container.
    project.Add(*this);

    _container->BeginInstall();
    for (std::size_t i = 0; i < installers.size(); ++i) {
        if (!installers[i]) {
            throw std::runtime_error("SceneContext: " + ToString() + ": installer " + std::to_string(i) +
                                     " is empty");
        }
        _container->Install(*installers[i]);
    }
    for (std::size_t i = 0; i < monoInstallers.size(); ++i) {
        // Casting a null pointer gives null, so an empty reference and a behaviour that is no
        // installer both end in the error below.
        auto* installer = dynamic_cast<IInstaller*>(monoInstallers[i].get());
        if (installer == nullptr) {
            throw std::runtime_error("SceneContext: " + ToString() + ": monoInstallers[" + std::to_string(i) +
                                     "] is missing or is not an installer");
        }
        _container->Install(*installer);
    }
    Scene* scene = sceneObject().scene();
    if (scene != nullptr) {
        // Queued after the installers, so their bindings are in place first. Installer behaviours
        // are queued here too, which means their Install runs before this method has asked for
        // their own injection.
        for (SceneObject* object : scene->allSceneObjects()) {
            for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
                if (behaviour != this) {
                    _container->QueueForInject(*behaviour);
                }
            }
        }
    }
    _container->EndInstall();
}

void SceneContext::OnDestroy() {
    // Null if Awake never reached registration, and after the first call, so there is nothing to
    // retire then.
    if (_project != nullptr) {
        _project->Retire(*this, std::move(_container));
        _project = nullptr;
    }
}

} // namespace Quillon
