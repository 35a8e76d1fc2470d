/*
 * Flags the bound entity as an enemy path point; it holds no state, so one shared instance can
 * serve many bindings.
 */
#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

class AddEnemyPathPointComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override { goe.Entity()->isEnemyPathPoint(true); }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
