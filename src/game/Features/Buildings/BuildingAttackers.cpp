/*
 * Frees enemies from buildings that have fallen or become safe, and zeroes the counters on such a
 * building. BuildingDeadSystem and BuildingSafeSystem reset their buildings first and then make a
 * single release pass.
 */
#include "game/Features/Buildings/BuildingAttackers.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

BuildingAttackers::BuildingAttackers(GameContext& game)
    : _game(game), _enemiesWithTarget(game.GetGroup(
                       Matcher::AllOf({GameComponentsLookup::Enemy, GameComponentsLookup::AttackTarget}))) {}

void BuildingAttackers::ReleaseFromFallenTargets() {
    // Walks a copy: removing AttackTarget below changes the group's membership.
    _enemiesWithTarget.GetEntities(_enemies);
    for (GameEntity* enemy : _enemies) {
        GameEntity* target = enemy->attackTarget().instance.Get();
        if (target == nullptr || !(target->isDead() || target->isSafe())) {
            continue;
        }
        enemy->isAttacking(false);
        if (target->isTurret()) {
            enemy->isRetractNavPathRequest(true);
        } else {
            // The request is its own entity that points at the enemy.
            _game.CreateEntity()->AddNextPathRequest(enemy);
        }
        enemy->RemoveAttackTarget();
    }
}

void ResetBuildingCounts(GameEntity& building) {
    if (building.hasTargetingEnemiesCount()) {
        building.ReplaceTargetingEnemiesCount(0);
    }
    if (building.hasAttackingEnemiesCount()) {
        building.ReplaceAttackingEnemiesCount(0);
    }
}

} // namespace Quillon
