/*
 * Turns dead buildings and the props tied to them into ruins. A hideout or defensive structure
 * that gains Dead swaps its look at once; then the degradable props are checked against their
 * building lists, and those with no living building left degrade. The degraded flag keeps a prop
 * from being processed twice.
 */
#include "game/Features/Explosives/DegradeSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

DegradeSystem::DegradeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Dead().Added())),
      _degradables(contexts.game->GetGroup(GameMatcher::Degradable())) {}

bool DegradeSystem::Filter(GameEntity& entity) {
    // The collector reports that Dead was added, so the flag is tested again in case it was
    // removed before this run.
    return entity.isDead() && (entity.isHideout() || entity.isDefensiveStructure());
}

void DegradeSystem::Execute(std::span<GameEntity* const> deadBuildings) {
    // The link runs from prop to building, so every degradable prop is rescanned.
    _degradables.GetEntities(_buffer);
    for (GameEntity* building : deadBuildings) {
        SwapToRuined(*building);
    }
    for (GameEntity* prop : _buffer) {
        // With two listed buildings, the first death leaves the prop intact and the second
        // degrades it.
        if (prop->isDegraded() || !AllBuildingsDead(*prop)) {
            continue;
        }
        if (prop->isDegradableObject() && prop->hasSceneObject() && prop->sceneObject().instance != nullptr) {
            prop->sceneObject().instance->SetActive(false);
        }
        SwapToRuined(*prop);
        prop->isDegraded(true);
    }
}

// An empty list counts as all dead. A listed building whose entity is gone (its object went back
// to a pool or its entity was destroyed) has not died, so it holds the prop intact.
bool DegradeSystem::AllBuildingsDead(const GameEntity& prop) {
    if (!prop.hasBuildingId()) {
        return false;
    }
    for (const SceneObjectEntity* binding : prop.buildingId().goes) {
        const GameEntity* building = binding != nullptr ? binding->Entity() : nullptr;
        if (building == nullptr || !building->isDead()) {
            return false;
        }
    }
    return true;
}

void DegradeSystem::SwapToRuined(const GameEntity& entity) {
    if (!entity.hasDegradableMaterial()) {
        return;
    }
    const DegradableMaterialComponent& look = entity.degradableMaterial();
    for (MeshRenderer* renderer : look.renderers) {
        renderer->ruinedColor(look.material);
        renderer->ruined(true);
    }
}

} // namespace Quillon
