/*
 * Counts the enemies by the state of their navigation agents, draws where each agent is heading,
 * and keeps the summary as text before logging it. The counters overlap, so they do not add up to
 * the number of enemies.
 */
#include "game/Features/Enemies/DebugNavAgentSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/async/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/DebugDraw.h"

namespace Quillon {

DebugNavAgentSystem::DebugNavAgentSystem(Contexts& contexts)
    : _enemies(contexts.game->GetGroup(GameMatcher::Enemy())) {}

void DebugNavAgentSystem::Execute() {
    int enemies = 0;
    int pending = 0;
    int ready = 0;
    int invalid = 0;
    int moving = 0;
    int reserve = 0;
    for (GameEntity* enemy : _enemies.GetEntities()) {
        ++enemies;
        const NavMeshAgent* agent = enemy->hasNavAgent() ? enemy->navAgent().instance : nullptr;
        const bool isPending = agent != nullptr && agent->pathPending();
        if (agent != nullptr) {
            const glm::vec3 destination = agent->destination();
            DebugDraw::DrawLine(destination, destination + glm::vec3(0, 5, 0), Color{1, 0, 0, 1});
            // Pending and ready split the enemies in two, so those two do add up to the total; an
            // invalid path is counted on top of either.
            isPending ? ++pending : ++ready;
            if (agent->pathStatus() == NavMeshPathStatus::PathInvalid) {
                ++invalid;
            }
        } else {
            ++ready; // no agent: no pending path either
        }
        if (enemy->isMoving()) {
            // Reserve means standing still with no path being computed: a still enemy whose path
            // is pending is in neither moving nor reserve.
            ++moving;
        } else if (!isPending) {
            ++reserve;
        }
    }
    _lastLine = "Enemies: " + std::to_string(enemies) + ", Pending: " + std::to_string(pending) +
                ", Ready: " + std::to_string(ready) + ", Invalid: " + std::to_string(invalid) +
                ", Moving: " + std::to_string(moving) + ", Reserve: " + std::to_string(reserve);
    Log::Info(_lastLine);
}

} // namespace Quillon
