/*
 * Sets the elevation flag on the binding's entity; nothing is undone at the end, because the
 * binding then destroys the whole entity.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

class Contexts;

class AddElevationComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override { goe.Entity()->isElevation(true); }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
