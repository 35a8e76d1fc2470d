#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObject;

// The agents under agentsRoot compute path segments for the enemies' paths.
class AddNavPathGeneratorComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Ref<SceneObject> agentsRoot;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
