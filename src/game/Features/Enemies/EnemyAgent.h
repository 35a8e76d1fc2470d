#pragma once

namespace Quillon {

class GameEntity;
class NavMeshAgent;

// The enemy's navigation agent when it has one and the agent stands on the navmesh; null otherwise.
NavMeshAgent* AgentOnNavMesh(const GameEntity& enemy);

// The enemy's navigation agent, or null.
NavMeshAgent* AgentOf(const GameEntity& enemy);

} // namespace Quillon
