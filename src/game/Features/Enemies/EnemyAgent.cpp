/*
 * Looks up an enemy's navigation agent, with a stricter variant that also needs it on the navmesh,
 * so callers test a single pointer.
 */
#include "game/Features/Enemies/EnemyAgent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

NavMeshAgent* AgentOf(const GameEntity& enemy) {
    return enemy.hasNavAgent() ? enemy.navAgent().instance : nullptr;
}

NavMeshAgent* AgentOnNavMesh(const GameEntity& enemy) {
    NavMeshAgent* agent = AgentOf(enemy);
    return agent != nullptr && agent->isOnNavMesh() ? agent : nullptr;
}

} // namespace Quillon
