/*
 * Declares the extender that links an entity to a list of building bindings.
 */
#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class SceneObjectEntity;

class AddBuildingIdComponent final : public Behaviour, public ISceneObjectExtender {
public:
    // The order matters: it is passed on to the entity unchanged, with no sorting or removal of
    // duplicates.
    std::vector<Ref<SceneObjectEntity>> buildingGoes;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
