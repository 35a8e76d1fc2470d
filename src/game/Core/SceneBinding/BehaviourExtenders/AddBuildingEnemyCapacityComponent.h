/*
 * Declares the extender that carries a building's enemy capacity from the scene to its entity.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddBuildingEnemyCapacityComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Stays 0 unless the scene data sets it.
    int enemyCapacity = 0;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
