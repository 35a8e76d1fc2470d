/*
 * Two tests on an enemy's route: whether it is following one at all, and whether a given element
 * is the one it is heading for.
 */
#include "game/Features/Enemies/EnemyOnRoute.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Components/CurrentPathPointComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyPathIdComponent.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Enemies/EnemyPathQueries.h"

namespace Quillon {

bool IsEnemyOnRoute(const GameEntity& enemy) {
    return enemy.isEnemy() && enemy.hasCurrentPathPoint() && enemy.hasEnemyPathId() && !enemy.isDead() &&
           !enemy.hasAttackTarget();
}

// Reads the path id and the path point unchecked, so the enemy must have both, which
// IsEnemyOnRoute establishes.
bool IsCurrentPathElement(const GameEntity& enemy, const GameEntity& element) {
    const GameEntity* path = enemy.enemyPathId().instance.Get();
    return path != nullptr && PathTarget(*path, enemy.currentPathPoint().index) == &element;
}

} // namespace Quillon
