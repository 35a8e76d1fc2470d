#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class ParticleSystem;

// A civilian's death effect: `corpseParticles` stays still until the civilian dies, then plays, and
// `hideOnDeath` goes away.
class CivilianBehaviour final : public Behaviour, public ISceneObjectExtender, public IDeadListener {
public:
    Ref<ParticleSystem> corpseParticles;
    std::vector<Ref<SceneObject>> hideOnDeath;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}

    void OnDead(GameEntity& entity) override;
};

} // namespace Quillon
