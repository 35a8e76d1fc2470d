#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "platform/di/DiContainer.h"
#include "support/SceneTestWorld.h"

#include <string>
#include <string_view>

namespace Quillon {

// The scene test world with fresh contexts and a container holding the scene-binding bindings;
// loaded scenes are injected like the game's.
class BindingWorld {
public:
    BindingWorld() {
        container.BindInstance(contexts);
        container.Install<SceneObjectEntityInstaller>();
    }

    // Loads and injects; the bindings start with the next frame.
    Scene& Load(std::string_view json) {
        Scene& scene = world.LoadScene("Test" + std::to_string(++_sceneCount), json);
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        return scene;
    }

    void RunFrame() { world.RunFrame(); }
    SceneManager& scenes() { return world.scenes(); }
    Testing::LogCapture& log() { return world.log(); }

    SceneObject& Object(std::string_view path) { return world.Find(path); }
    template <class T>
    T& Get(std::string_view path) {
        return world.Get<T>(path);
    }
    GameEntity* EntityOf(SceneObject& object) { return contexts.game->GetEntityWithSceneObject(&object); }
    GameEntity* EntityOf(std::string_view path) { return EntityOf(Object(path)); }

    // Before the scenes: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    DiContainer container;
    Testing::SceneTestWorld world;

private:
    int _sceneCount = 0;
};

} // namespace Quillon
