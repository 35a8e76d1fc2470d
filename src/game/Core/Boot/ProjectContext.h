#pragma once

#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <vector>

namespace Quillon {

class Scene;
class SceneContext;

// The root of one application's scene injection: the project container, which every scene
// context's container descends from, the scene contexts of the loaded scenes, and the containers
// of destroyed scene contexts until the end of the frame. The project container binds the
// application and its scene manager; the host adds what it owns (store, console). The host makes
// one over its application, tests make their own; a scene context finds it by its scene manager.
class ProjectContext {
public:
    explicit ProjectContext(Application& application);
    // Shuts the application down first: no scene may outlive the containers it was injected from.
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    DiContainer& container() { return _container; }

    // The project context whose application owns `scenes`; std::logic_error when there is none.
    static ProjectContext& Of(const SceneManager& scenes);

    // The scene context of a loaded scene, or null.
    SceneContext* Find(const Scene& scene) const;
    void Add(SceneContext& context);
    // Forgets the context and keeps its container (if any) until the end of the frame: behaviours
    // of a scene are destroyed in no set order and some (the game controller) tear down services
    // when they go.
    void Retire(SceneContext& context, std::unique_ptr<DiContainer> container);
    // Frees the retired containers now, children first.
    void ReleaseRetiredContainers();

private:
    Application& _application;
    DiContainer _container;
    std::vector<SceneContext*> _sceneContexts;
    std::vector<std::unique_ptr<DiContainer>> _retired; // after _container: children go first
    Application::HookId _releaseHook = 0;
};

} // namespace Quillon
