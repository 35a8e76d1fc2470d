#include "game/Core/Boot/SceneContext.h"

#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quillon {

QUILLON_REFLECT(SceneContext, executionOrder(-10000), field("installers", &SceneContext::installers),
                field("monoInstallers", &SceneContext::monoInstallers),
                field("parentScene", &SceneContext::parentScene))

namespace {
DiContainer*& ProjectContainerSlot() {
    static DiContainer* container = nullptr;
    return container;
}

std::vector<SceneContext*>& LiveContexts() {
    static std::vector<SceneContext*> contexts;
    return contexts;
}

std::vector<std::unique_ptr<DiContainer>>& RetiredContainers() {
    static std::vector<std::unique_ptr<DiContainer>> containers;
    return containers;
}

int Depth(const DiContainer& container) {
    int depth = 0;
    for (const DiContainer* parent = container.Parent(); parent != nullptr; parent = parent->Parent()) {
        ++depth;
    }
    return depth;
}

void EnsureReleaseHook() {
    static Application* hooked = nullptr;
    Application* application = Application::Current();
    if (application != nullptr && application != hooked) {
        hooked = application;
        application->AddHook(LoopPhase::EndOfFrame, "SceneContext",
                             [] { SceneContext::ReleaseRetiredContainers(); });
    }
}
} // namespace

SceneContext::SceneContext() = default;
SceneContext::~SceneContext() = default;

void SceneContext::SetProjectContainer(DiContainer* container) {
    ProjectContainerSlot() = container;
}

DiContainer& SceneContext::ProjectContainer() {
    if (ProjectContainerSlot() == nullptr) {
        throw std::logic_error("SceneContext: no project container has been set");
    }
    return *ProjectContainerSlot();
}

SceneContext* SceneContext::Find(const Scene& scene) {
    for (SceneContext* context : LiveContexts()) {
        if (context->sceneObject().scene() == &scene) {
            return context;
        }
    }
    return nullptr;
}

DiContainer& SceneContext::container() {
    if (!_container) {
        throw std::logic_error("SceneContext: " + ToString() + " has not installed its container yet");
    }
    return *_container;
}

void SceneContext::Awake() {
    DiContainer* parent = &ProjectContainer();
    if (!parentScene.empty()) {
        Scene* scene = Application::Require().scenes().GetSceneByName(parentScene);
        SceneContext* parentContext = scene != nullptr ? Find(*scene) : nullptr;
        if (parentContext == nullptr) {
            throw std::runtime_error("SceneContext: " + ToString() + ": parent scene \"" + parentScene +
                                     "\" is not loaded or has no SceneContext");
        }
        parent = &parentContext->container();
    }
    EnsureReleaseHook();
    _container = parent->CreateSubContainer();
    LiveContexts().push_back(this);

    _container->BeginInstall();
    for (std::size_t i = 0; i < installers.size(); ++i) {
        if (!installers[i]) {
            throw std::runtime_error("SceneContext: " + ToString() + ": installer " + std::to_string(i) +
                                     " is empty");
        }
        _container->Install(*installers[i]);
    }
    for (std::size_t i = 0; i < monoInstallers.size(); ++i) {
        auto* installer = dynamic_cast<IInstaller*>(monoInstallers[i].get());
        if (installer == nullptr) {
            throw std::runtime_error("SceneContext: " + ToString() + ": monoInstallers[" + std::to_string(i) +
                                     "] is missing or is not an installer");
        }
        _container->Install(*installer);
    }
    Scene* scene = sceneObject().scene();
    if (scene != nullptr) {
        for (SceneObject* object : scene->GetAllSceneObjects()) {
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
    std::erase(LiveContexts(), this);
    if (_container) {
        RetiredContainers().push_back(std::move(_container));
    }
}

void SceneContext::ReleaseRetiredContainers() {
    auto& retired = RetiredContainers();
    // Children first: a child container resolves through its parent until it is gone.
    std::stable_sort(retired.begin(), retired.end(),
                     [](const auto& a, const auto& b) { return Depth(*a) > Depth(*b); });
    while (!retired.empty()) {
        std::unique_ptr<DiContainer> container = std::move(retired.front());
        retired.erase(retired.begin());
        container.reset();
    }
}

} // namespace Quillon
