#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SphereCollider;

// The spawn area's radius. The collider only describes it: it is switched off.
class AddSpawnPointRadiusComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Ref<SphereCollider> sphereCollider;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
