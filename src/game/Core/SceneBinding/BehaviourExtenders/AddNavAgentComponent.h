#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// The agent starts switched off; the enemy systems switch it on when they need it.
class AddNavAgentComponent final : public Behaviour, public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    // Lets go of the enemy's precomputed path, which a removed component would keep in storage.
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
};

} // namespace Quillon
