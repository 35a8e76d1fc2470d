/*
 * Needs no designer fields, because the sector is found from the object's place in the hierarchy.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class AddSectorIdComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Re-parenting later does not update the stored sector.
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
