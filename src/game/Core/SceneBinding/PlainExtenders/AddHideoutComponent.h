/*
 * Flags the bound entity as a hideout; the flag needs no removal, since it goes when the binding
 * destroys the entity.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

class Contexts;

class AddHideoutComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override { goe.Entity()->isHideout(true); }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
