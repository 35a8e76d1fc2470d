// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class NavMeshAgent;
class NavMeshPath;
class SceneObject;

struct NavPathGeneratorComponent final : IComponent {
    SceneObject* root{};
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshPath*> paths;

    void Assign(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                const std::vector<NavMeshPath*>& newPaths) {
        root = newRoot;
        agents = newAgents;
        paths = newPaths;
    }
};

} // namespace Quillon
