/*
 * Holds one force value and hands it to the entity at creation; destruction needs no work here.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddExplosiveForceComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Stays 0 unless the scene data sets it.
    float force = 0.0f;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
