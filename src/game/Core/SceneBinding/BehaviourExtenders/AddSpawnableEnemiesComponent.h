/*
 * Holds the wave settings for big zombies at a stage; destruction needs no work here.
 */
#pragma once

#include "game/Core/SceneBinding/BehaviourExtenders/SpawnData.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddSpawnableEnemiesComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Its other values matter only while isSpawnable is set.
    SpawnData bigZombie;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
