/*
 * Settles what an enemy does on reaching the building at its current path element: attack it, or
 * ask for another path. The filters admit buildings and enemies on route; Execute makes the
 * choice.
 */
#include "game/Features/Enemies/ReachPathTargetSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyOnRoute.h"

namespace Quillon {

ReachPathTargetSystem::ReachPathTargetSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool ReachPathTargetSystem::FilterDetectorEntity(GameEntity& entity) {
    return entity.isBuilding();
}

bool ReachPathTargetSystem::FilterTriggerEntity(GameEntity& entity) {
    return IsEnemyOnRoute(entity);
}

void ReachPathTargetSystem::Execute(InputEntity&, GameEntity& building, GameEntity& enemy) {
    if (!IsCurrentPathElement(enemy, building)) {
        return;
    }
    if (building.isSafe() || building.isDead()) {
        // The request entity carries the enemy, and the return keeps it without an AttackTarget,
        // so it still counts as on its route.
        _contexts.game->CreateEntity()->AddNextPathRequest(&enemy);
        return;
    }
    enemy.ReplaceAttackTarget(&building);
    // A building without the counter is still attacked, just not counted.
    if (building.hasTargetingEnemiesCount()) {
        building.ReplaceTargetingEnemiesCount(building.targetingEnemiesCount().value + 1);
    }
}

} // namespace Quillon
