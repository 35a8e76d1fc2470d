/*
 * Reacts to each change of CurrentPathPoint by looking up the element at that index and placing a
 * nav path request on the enemy. Spawning sets index 0 and path points raise it, so both lead
 * here.
 */
#include "game/Features/Enemies/SetNextPathDestinationSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyPathQueries.h"

namespace Quillon {

SetNextPathDestinationSystem::SetNextPathDestinationSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::CurrentPathPoint().Added())) {}

bool SetNextPathDestinationSystem::Filter(GameEntity& entity) {
    // Checked again here because an enemy collected earlier may have died or lost a component
    // since; Execute reads both components unchecked.
    return entity.hasCurrentPathPoint() && entity.isEnemy() && entity.hasEnemyPathId() && !entity.isDead();
}

void SetNextPathDestinationSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        const GameEntity* path = enemy->enemyPathId().instance.Get();
        GameEntity* target = path != nullptr ? PathTarget(*path, enemy->currentPathPoint().index) : nullptr;
        if (target != nullptr) {
            enemy->ReplaceEnemyNavPathRequest(target);
        }
    }
}

} // namespace Quillon
