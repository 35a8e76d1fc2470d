/*
 * Marks the buildings of a sector Safe once play has left it. Observer callbacks on the request
 * group note the sector at once, and the next Execute works through the notes, comparing the
 * sector each building is bound to with the noted one. Notes are taken only between Activate and
 * Deactivate.
 */
#include "game/Features/Buildings/SaveBuildingsOnNextSectorSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

SaveBuildingsOnNextSectorSystem::SaveBuildingsOnNextSectorSystem(Contexts& contexts)
    : _requests(contexts.game->GetGroup(GameMatcher::NextSectorRequest())),
      _buildings(contexts.game->GetGroup(
          Matcher::AllOf({GameComponentsLookup::Building, GameComponentsLookup::SectorId}))) {
    Activate();
}

SaveBuildingsOnNextSectorSystem::~SaveBuildingsOnNextSectorSystem() {
    Deactivate();
}

void SaveBuildingsOnNextSectorSystem::Activate() {
    if (!_active) {
        _requests.AddObserver(this);
        _active = true;
    }
}

void SaveBuildingsOnNextSectorSystem::Deactivate() {
    if (_active) {
        _requests.RemoveObserver(this);
        _active = false;
    }
    // Runs even when already inactive, so sectors noted but not yet executed are dropped.
    Clear();
}

void SaveBuildingsOnNextSectorSystem::Clear() {
    _clearedSectors.clear();
}

void SaveBuildingsOnNextSectorSystem::OnEntityAdded(Group<GameEntity>&, GameEntity& entity, int,
                                                    IComponent*) {
    _clearedSectors.push_back(entity.nextSectorRequest().sector);
}

void SaveBuildingsOnNextSectorSystem::OnEntityReplaced(Group<GameEntity>& group, GameEntity& entity,
                                                       int index, IComponent*, IComponent* next) {
    // A replaced request counts as a new one. The sector is read from the entity, so `next` is
    // passed on but not used.
    OnEntityAdded(group, entity, index, next);
}

void SaveBuildingsOnNextSectorSystem::Execute() {
    if (_clearedSectors.empty()) {
        return;
    }
    // Safe wakes nothing that asks for a sector, but the noted list is never walked while it grows.
    std::swap(_sectorBuffer, _clearedSectors);
    for (const EntityRef<GameEntity>& cleared : _sectorBuffer) {
        const GameEntity* sector = cleared.Get();
        // Whether the sector is still current is judged here, not when the request was noted.
        if (sector != nullptr && !sector->hasCurrentSector()) {
            SaveBuildingsOf(*sector);
        }
    }
    _sectorBuffer.clear();
}

void SaveBuildingsOnNextSectorSystem::SaveBuildingsOf(const GameEntity& sector) {
    _buildings.GetEntities(_buildingBuffer);
    for (GameEntity* building : _buildingBuffer) {
        const SceneObjectEntity* binding = building->sectorId().goe;
        // Buildings are matched by the identity of the bound entity; one without a binding is left
        // alone.
        if (binding != nullptr && binding->Entity() == &sector) {
            building->isSafe(true);
        }
    }
}

} // namespace Quillon
