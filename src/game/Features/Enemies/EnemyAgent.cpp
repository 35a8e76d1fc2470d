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

bool InGameplay(Contexts& contexts) {
    MetaContext& meta = *contexts.meta;
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

} // namespace Quillon
