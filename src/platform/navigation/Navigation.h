#pragma once

#include "platform/navigation/NavigationWorld.h"

#include <vector>

namespace Quillon {

class NavMeshAgent;

// The game's navigation: one world for the navmesh, its obstacles and the agents of every scene.
class Navigation {
public:
    static NavigationWorld& world();

    // Once per rendered frame, after Update, with the frame's scaled delta time: computes the
    // paths asked for since the last tick, moves the agents and their objects' transforms.
    static void Tick(float deltaTime);

private:
    friend class NavMeshAgent;
    // Agents in the order they were made, the order every tick handles them in.
    static std::vector<NavMeshAgent*>& agents();
};

} // namespace Quillon
