// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"
#include "platform/navigation/NavMeshPath.h"

#include <memory>
#include <vector>

namespace Quillon {

class NavMeshAgent;
class SceneObject;

struct NavPathGeneratorComponent final : IComponent {
    SceneObject* root{};
    std::vector<NavMeshAgent*> agents;
    std::vector<std::shared_ptr<const NavMeshPath>> paths;

    void Assign(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                const std::vector<std::shared_ptr<const NavMeshPath>>& newPaths) {
        root = newRoot;
        agents = newAgents;
        paths = newPaths;
    }
};

} // namespace Quillon
