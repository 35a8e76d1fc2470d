#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObjectEntity;

// An enemy path: its active child points in order, then the building it leads to.
class AddEnemyPathComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Ref<SceneObjectEntity> targetBuilding;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
