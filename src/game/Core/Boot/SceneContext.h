#pragma once

#include "game/Core/Boot/InstallerAsset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

class DiContainer;
class ProjectContext;

// A scene's dependency-injection container. On the scene's load it makes the container (a
// child of the named parent scene's, or of the project container of its application's
// ProjectContext), runs its installers and injects every behaviour of the scene, before any other
// behaviour of the scene wakes.
class SceneContext final : public Behaviour {
public:
    std::vector<ConfigRef<InstallerAsset>> installers;
    // Installers that are behaviours of the scene (they bind objects of the scene), run after
    // the asset installers.
    std::vector<Ref<Behaviour>> monoInstallers;
    // The scene whose container this one's falls back to; empty for the project container.
    std::string parentScene;

    SceneContext();
    ~SceneContext() override;

    void Awake() override;
    void OnDestroy() override;

    DiContainer& container();

private:
    ProjectContext* _project = nullptr;
    std::unique_ptr<DiContainer> _container;
};

} // namespace Quillon
