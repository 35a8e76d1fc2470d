#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// How fast this kind of enemy walks, as a share of EnemyConfig.enemySpeed (big zombies are slower).
class AddEnemySpeedFactorComponent final : public Behaviour, public ISceneObjectExtender {
public:
    float factor = 1.0f;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
