/*
 * Points at the root whose direct children, in order, are the sectors; destruction needs no work
 * here.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObject;

class AddSectorsOrderComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // Must be set: creation throws when it is empty.
    Ref<SceneObject> sectorsRoot;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
