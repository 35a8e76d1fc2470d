#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

NavigationWorld& Navigation::world() {
    static NavigationWorld world;
    return world;
}

std::vector<NavMeshAgent*>& Navigation::agents() {
    static std::vector<NavMeshAgent*> agents;
    return agents;
}

void Navigation::Tick(float deltaTime) {
    // Objects moved by the game since the last tick take their agents with them.
    for (NavMeshAgent* agent : agents()) {
        agent->SyncFromTransform();
    }
    world().Tick(deltaTime);
    for (NavMeshAgent* agent : agents()) {
        agent->WriteToTransform(deltaTime);
    }
}

} // namespace Quillon
