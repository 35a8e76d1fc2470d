/*
 * Reacts to buildings that have just been marked Dead. For each one it clears the counts and, for
 * a hideout, shortens the sector's alive list; one release pass then covers the enemies of the
 * whole batch. LoseGameOnOutpostsDeadSystem listens for the changed list.
 */
#include "game/Features/Buildings/BuildingDeadSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Quillon {

BuildingDeadSystem::BuildingDeadSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Dead().Added())),
      _attackers(*contexts.game) {}

bool BuildingDeadSystem::Filter(GameEntity& entity) {
    return entity.isDead() && entity.isBuilding();
}

void BuildingDeadSystem::Execute(std::span<GameEntity* const> buildings) {
    for (GameEntity* building : buildings) {
        ResetBuildingCounts(*building);
        if (building->isHideout()) {
            LeaveAliveHideouts(*building);
        }
    }
    // Runs once after the loop, since it looks through the enemies rather than the buildings.
    _attackers.ReleaseFromFallenTargets();
}

// Leaves quietly when the hideout has no sector or the sector keeps no list.
void BuildingDeadSystem::LeaveAliveHideouts(GameEntity& hideout) {
    if (!hideout.hasSectorId() || hideout.sectorId().goe == nullptr || !hideout.hasSceneObject() ||
        hideout.sceneObject().instance == nullptr) {
        return;
    }
    GameEntity* sector = hideout.sectorId().goe->Entity();
    if (sector == nullptr || !sector->hasSectorAliveHideouts() ||
        sector->sectorAliveHideouts().list == nullptr) {
        return;
    }
    const SceneObjectEntity* binding = hideout.sceneObject().instance->GetComponent<SceneObjectEntity>();
    // The list is shared with SectorHideouts, so the hideout leaves both.
    const auto alive = sector->sectorAliveHideouts().list;
    std::erase(*alive, binding);
    // Puts the same pointer back: erasing in place raises no event, and the replacement is what
    // wakes the collector on SectorAliveHideouts.
    sector->ReplaceSectorAliveHideouts(alive);
}

} // namespace Quillon
