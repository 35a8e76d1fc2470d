/*
 * Redirects enemies to a requested position by giving their agent a new destination. The collector
 * reacts when a request is added, Filter drops those that are not enemies in Gameplay, and Execute
 * skips enemies without an agent on the navmesh. NavPath is left untouched, so
 * HandleEnemyRetractNavPathRequestsSystem can apply it again later.
 */
#include "game/Features/Enemies/HandleEnemyDestinationRequestsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

HandleEnemyDestinationRequestsSystem::HandleEnemyDestinationRequestsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemyDestinationRequest().Added())),
      _contexts(contexts) {}

bool HandleEnemyDestinationRequestsSystem::Filter(GameEntity& entity) {
    return entity.hasEnemyDestinationRequest() && entity.isEnemy() && InGameplay(_contexts);
}

void HandleEnemyDestinationRequestsSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        if (NavMeshAgent* agent = AgentOnNavMesh(*enemy)) {
            agent->SetDestination(enemy->enemyDestinationRequest().position);
        }
    }
}

} // namespace Quillon
