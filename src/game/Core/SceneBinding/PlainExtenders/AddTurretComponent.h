/*
 * Marks the bound entity as a turret and gives it a shoot timestamp.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

class Contexts;

class AddTurretComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        GameEntity& entity = *goe.Entity();
        entity.isTurret(true);
        // Each take from a pool makes a new entity, so the timestamp starts at 0 again.
        entity.ReplaceShootTimestamp(0.0f);
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
