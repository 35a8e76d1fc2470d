#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class BoxCollider;

// The box enemies must reach to hit a building. The collider only describes it: it is switched off.
class AddBuildingDamageBoxComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Ref<BoxCollider> boxCollider;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
