/*
 * Holds the root container of an application and looks after the containers of its scenes from
 * creation to release. Scene contexts find their project through a process-wide list of live ones,
 * matched by scene manager address, and add themselves to it. When a scene context goes, its
 * container is parked in a retired list, which is emptied by an end-of-frame hook or by the
 * destructor.
 */
#include "game/Core/Boot/ProjectContext.h"

#include "game/Core/Boot/SceneContext.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

namespace {
// Live project contexts, so a scene context can find its own from its scene manager. Each one
// adds itself for its lifetime; nothing here needs resetting.
std::vector<ProjectContext*>& LiveProjectContexts() {
    static std::vector<ProjectContext*> contexts;
    return contexts;
}

// The number of ancestors: 0 for a container without a parent, 1 for its child, 2 for a
// grandchild.
int ContainerDepth(const DiContainer& container) {
    int depth = 0;
    for (const DiContainer* parent = container.parent(); parent != nullptr; parent = parent->parent()) {
        ++depth;
    }
    return depth;
}
} // namespace

ProjectContext::ProjectContext(Application& application) : _application(application) {
    _container.BindInstance(application);
    _container.BindInstance(application.scenes());
    _releaseHook =
        application.AddHook(LoopPhase::EndOfFrame, "SceneContext", [this] { ReleaseRetiredContainers(); });
    LiveProjectContexts().push_back(this);
}

// Shutdown comes first so that scene contexts destroyed by it can still retire their containers
// here. The hook captures this object and must be removed before it goes, so the last release is
// called by hand.
ProjectContext::~ProjectContext() {
    _application.Shutdown();
    _application.RemoveHook(_releaseHook);
    std::erase(LiveProjectContexts(), this);
    ReleaseRetiredContainers();
}

ProjectContext& ProjectContext::Of(const SceneManager& scenes) {
    for (ProjectContext* context : LiveProjectContexts()) {
        if (&context->_application.scenes() == &scenes) {
            return *context;
        }
    }
    throw std::logic_error("SceneContext: no project context has been made for this application");
}

SceneContext* ProjectContext::Find(const Scene& scene) const {
    for (SceneContext* context : _sceneContexts) {
        if (context->sceneObject().scene() == &scene) {
            return context;
        }
    }
    return nullptr;
}

void ProjectContext::Add(SceneContext& context) {
    _sceneContexts.push_back(&context);
}

void ProjectContext::Retire(SceneContext& context, std::unique_ptr<DiContainer> container) {
    // The context is forgotten at once, so Find no longer returns it, while its container lives
    // on. A null container is simply not parked.
    std::erase(_sceneContexts, &context);
    if (container) {
        _retired.push_back(std::move(container));
    }
}

void ProjectContext::ReleaseRetiredContainers() {
    // Children first: a child container resolves through its parent until it is gone.
    std::stable_sort(_retired.begin(), _retired.end(),
                     [](const auto& a, const auto& b) { return ContainerDepth(*a) > ContainerDepth(*b); });
    // The container leaves the list before it is destroyed, so a destructor that retires another
    // one meets a consistent list, and the loop picks up the newcomer. Retired depths 1, 2, 1 are
    // freed as 2, 1, 1.
    while (!_retired.empty()) {
        std::unique_ptr<DiContainer> container = std::move(_retired.front());
        _retired.erase(_retired.begin());
        container.reset();
    }
}

} // namespace Quillon
