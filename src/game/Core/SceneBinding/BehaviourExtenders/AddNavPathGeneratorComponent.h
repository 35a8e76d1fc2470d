#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObject;

// The agents under agentsRoot compute path segments for the enemies' paths; the element keeps the
// computed paths for the level.
class AddNavPathGeneratorComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Ref<SceneObject> agentsRoot;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    // Lets go of the precomputed paths: a removed component keeps its values in storage until the
    // slot is used again, and the paths belong to the level that is going.
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
};

} // namespace Quillon
