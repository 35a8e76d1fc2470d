/*
 * Advances an enemy along its path: the filters pair a path point with an enemy on its route, and
 * Execute raises the index only if that point is the current element.
 */
#include "game/Features/Enemies/ReachPathPointSystem.h"

#include "game/Features/Enemies/EnemyOnRoute.h"

namespace Quillon {

ReachPathPointSystem::ReachPathPointSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool ReachPathPointSystem::FilterDetectorEntity(GameEntity& entity) {
    return entity.isEnemyPathPoint();
}

bool ReachPathPointSystem::FilterTriggerEntity(GameEntity& entity) {
    return IsEnemyOnRoute(entity);
}

void ReachPathPointSystem::Execute(InputEntity&, GameEntity& pathPoint, GameEntity& enemy) {
    if (IsCurrentPathElement(enemy, pathPoint)) {
        // Replacing the component also triggers SetNextPathDestinationSystem, which collects
        // CurrentPathPoint: index 2 becomes 3 and the segment to element 3 is requested.
        enemy.ReplaceCurrentPathPoint(enemy.currentPathPoint().index + 1);
    }
}

} // namespace Quillon
