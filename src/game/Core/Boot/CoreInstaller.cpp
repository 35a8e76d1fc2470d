/*
 * Fills the core scene's container with the shared contexts, both system trees, the GameController
 * found in the loaded scenes and the feature services. The controller is looked up through the
 * SceneManager, which the container must already be able to resolve. If none is found, it throws
 * before any feature installer runs.
 */
#include "game/Core/Boot/CoreInstaller.h"

#include "game/Common/Storage/StorageInstaller.h"
#include "game/Common/Utilities/ComponentCacheInstaller.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FixedStepSystems.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/VariableStepSystems.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Enemies/EnemyTallyInstaller.h"
#include "game/Features/GameState/GameStateInstaller.h"
#include "game/Features/Resources/ResourceInstaller.h"
#include "game/Features/Save/SaveInstaller.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(CoreInstaller)

namespace {
// The core scene is being set up: its behaviours are not awake yet, so look at the objects.
GameController* FindGameController(SceneManager& scenes) {
    // Goes through every scene the manager lists, not just the core one, and returns the first
    // match; a second controller would go unnoticed.
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        for (SceneObject* object : scenes.GetSceneAt(i).allSceneObjects()) {
            if (auto* controller = object->GetComponent<GameController>()) {
                return controller;
            }
        }
    }
    return nullptr;
}
} // namespace

void CoreInstaller::InstallBindings(DiContainer& container) {
    container.BindInstance(Contexts::sharedInstance());
    // AsSingle gives one shared instance of each tree, so whoever resolves it sees the same
    // systems.
    container.Bind<VariableStepSystems>().AsSingle();
    container.Bind<FixedStepSystems>().AsSingle();
    GameController* controller = FindGameController(container.Resolve<SceneManager>());
    if (controller == nullptr) {
        throw std::runtime_error("CoreInstaller: no GameController in the loaded scenes");
    }
    // Binds the controller that already sits in the scene, so the container does not create
    // another.
    container.BindInstance(*controller);

    // The feature installers, in this order.
    container.Install<SaveInstaller>();
    container.Install<ComponentCacheInstaller>();
    // BootInstaller also installs GameStateInstaller and StorageInstaller, so a change to either
    // affects both the boot and the core container.
    container.Install<GameStateInstaller>();
    container.Install<StorageInstaller>();
    container.Install<ResourceInstaller>();
    container.Install<SceneObjectEntityInstaller>();
    container.Install<TimerInstaller>();
    container.Install<EnemyTallyInstaller>();
}

} // namespace Quillon
