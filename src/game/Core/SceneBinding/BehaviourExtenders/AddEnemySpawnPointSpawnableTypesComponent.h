/*
 * Keeps a list of enemy types on a scene object for the creation hook to work with; the
 * destruction hook is empty.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Features/Enemies/EnemyType.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillon {

class AddEnemySpawnPointSpawnableTypesComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Starts empty, so a fresh component names no enemy type.
    std::vector<EnemyType> spawnableTypes;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
