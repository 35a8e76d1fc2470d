/*
 * Declares the extender that carries an enemies-per-second rate to an entity.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddEnemiesPerSecComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // A whole number, so a rate such as one enemy every two seconds cannot be expressed.
    int enemiesPerSec = 0;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
