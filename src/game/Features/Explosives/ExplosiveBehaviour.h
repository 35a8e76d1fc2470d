#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/async/Task.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class ParticleSystem;

// The explosive's view: the blast's particles when it dies, and the prop hidden a while later.
class ExplosiveBehaviour final : public Behaviour, public ISceneObjectExtender, public IDeadListener {
public:
    // Scaled seconds between the blast and hiding the remains.
    static constexpr float kHideDelay = 5.0f;

    Ref<ParticleSystem> explosionParticles;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnDead(GameEntity& entity) override;
    void OnDestroy() override;

private:
    Task<> HideLater();
    void StopListening();

    EntityRef<GameEntity> _entity;
};

} // namespace Quillon
