/*
 * Points at the parent whose direct children are the sector's defensive structures; destruction
 * needs no work here.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Transform;

class AddSectorDefensiveStructuresComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Must be set: creation throws when it is empty.
    Ref<Transform> structuresParent;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
