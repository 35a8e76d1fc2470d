/*
 * Marks the binding's entity as a building and starts its targeting and attacking enemy counts at
 * 0, so both components exist from the entity's creation on.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

class Contexts;

class AddBuildingComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        GameEntity& entity = *goe.Entity();
        entity.isBuilding(true);
        entity.ReplaceTargetingEnemiesCount(0);
        entity.ReplaceAttackingEnemiesCount(0);
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
