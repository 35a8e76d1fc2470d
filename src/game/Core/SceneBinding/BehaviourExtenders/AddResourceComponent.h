/*
 * Holds one resource description and hands it to the entity at creation; destruction needs no work
 * here.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Features/Resources/Resource.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddResourceComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Has no initializer here, so its starting state is whatever Resource itself defines.
    Resource resource;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
