/*
 * Moves an enemy from a finished route to one that starts at the building it reached. The request
 * is a component naming the enemy; the building is found through the enemy's present path, and one
 * of its usable onward paths is drawn.
 */
#include "game/Features/Enemies/HandleNextPathRequestSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyPathQueries.h"

namespace Quillon {

HandleNextPathRequestSystem::HandleNextPathRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::NextPathRequest().Added())) {}

bool HandleNextPathRequestSystem::Filter(GameEntity& entity) {
    return entity.hasNextPathRequest();
}

void HandleNextPathRequestSystem::Execute(std::span<GameEntity* const> requests) {
    for (GameEntity* request : requests) {
        GameEntity* enemy = request->nextPathRequest().enemy.Get();
        // The enemy may have gone or died since the request was made.
        if (enemy == nullptr || enemy->isDead() || !enemy->hasEnemyPathId()) {
            continue;
        }
        const GameEntity* path = enemy->enemyPathId().instance.Get();
        const GameEntity* building = path != nullptr ? PathTargetBuilding(*path) : nullptr;
        if (building == nullptr || !building->hasEnemyPaths()) {
            continue;
        }
        if (GameEntity* next = DrawUsablePath(building->enemyPaths().list)) {
            enemy->ReplaceEnemyPathId(next);
            // The old index belongs to the previous route, so it goes back to the first element
            // together with the change of path.
            enemy->ReplaceCurrentPathPoint(0);
        }
    }
}

} // namespace Quillon
