/*
 * Does for buildings marked Safe what BuildingDeadSystem does for dead ones, without touching the
 * sector's alive list: counts are cleared per building, then one pass releases the enemies.
 */
#include "game/Features/Buildings/BuildingSafeSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

BuildingSafeSystem::BuildingSafeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Safe().Added())),
      _attackers(*contexts.game) {}

bool BuildingSafeSystem::Filter(GameEntity& entity) {
    return entity.isSafe() && entity.isBuilding();
}

void BuildingSafeSystem::Execute(std::span<GameEntity* const> buildings) {
    for (GameEntity* building : buildings) {
        ResetBuildingCounts(*building);
    }
    _attackers.ReleaseFromFallenTargets();
}

} // namespace Quillon
