/*
 * Returns enemies to their route after they have left it. A stored path is simply given to the
 * agent again; a NavPath holding null leads to a new EnemyNavPathRequest for the current route
 * element, which HandleEnemyNavPathRequestsSystem answers.
 */
#include "game/Features/Enemies/HandleEnemyRetractNavPathRequestsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/Enemies/EnemyPathQueries.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

HandleEnemyRetractNavPathRequestsSystem::HandleEnemyRetractNavPathRequestsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::RetractNavPathRequest().Added())),
      _contexts(contexts) {}

bool HandleEnemyRetractNavPathRequestsSystem::Filter(GameEntity& entity) {
    return entity.isRetractNavPathRequest() && entity.isEnemy() && InGameplay(_contexts);
}

void HandleEnemyRetractNavPathRequestsSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        NavMeshAgent* agent = AgentOnNavMesh(*enemy);
        // An enemy without a NavPath component has not been given a segment yet, so there is
        // nothing to return to.
        if (enemy->isDead() || !enemy->hasNavPath() || agent == nullptr) {
            continue;
        }
        if (const auto& path = enemy->navPath().instance) {
            agent->SetPath(*path);
            continue;
        }
        // The segment went straight to its element: ask for it again.
        const GameEntity* route = enemy->hasEnemyPathId() ? enemy->enemyPathId().instance.Get() : nullptr;
        // The element is looked up by the enemy's current index on its route; if the route or the
        // index is missing, no request is made.
        GameEntity* element = route != nullptr && enemy->hasCurrentPathPoint()
                                  ? PathTarget(*route, enemy->currentPathPoint().index)
                                  : nullptr;
        if (element != nullptr) {
            enemy->ReplaceEnemyNavPathRequest(element);
        }
    }
}

} // namespace Quillon
