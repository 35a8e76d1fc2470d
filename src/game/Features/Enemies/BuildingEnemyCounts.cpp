/*
 * Lowers a building's two enemy counters when an enemy lets go of it. ReleaseAttackTarget finds
 * the building through the enemy and leaves the arithmetic to the two lowering functions.
 */
#include "game/Features/Enemies/BuildingEnemyCounts.h"

#include "game/Core/Entities/Generated/Game/GameEntity.h"

namespace Quillon {

void LowerTargetingEnemiesCount(GameEntity& building) {
    if (building.hasTargetingEnemiesCount() && building.targetingEnemiesCount().value > 0) {
        building.ReplaceTargetingEnemiesCount(building.targetingEnemiesCount().value - 1);
    }
}

void LowerAttackingEnemiesCount(GameEntity& building) {
    if (building.hasAttackingEnemiesCount() && building.attackingEnemiesCount().value > 0) {
        building.ReplaceAttackingEnemiesCount(building.attackingEnemiesCount().value - 1);
    }
}

void ReleaseAttackTarget(GameEntity& enemy) {
    if (!enemy.hasAttackTarget()) {
        return;
    }
    GameEntity* building = enemy.attackTarget().instance.Get();
    if (building == nullptr) {
        return;
    }
    // The enemy keeps its target and attacking state, so a second call lowers the counts again.
    LowerTargetingEnemiesCount(*building);
    if (enemy.isAttacking()) {
        LowerAttackingEnemiesCount(*building);
    }
}

} // namespace Quillon
