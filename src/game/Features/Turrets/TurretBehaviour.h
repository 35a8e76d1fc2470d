#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/Entities/Generated/Listeners/ITurretShootListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/async/Task.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class ParticleSystem;

// The turret's view: muzzle particles while it fires, an explosion and hidden parts when it dies.
class TurretBehaviour final : public Behaviour,
                              public ISceneObjectExtender,
                              public ITurretShootListener,
                              public IDeadListener {
public:
    Ref<ParticleSystem> shootParticles;
    Ref<ParticleSystem> explosionParticles;
    std::vector<Ref<SceneObject>> hideOnDeath;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnTurretShoot(GameEntity& entity) override;
    void OnDead(GameEntity& entity) override;
    void OnDestroy() override;

private:
    Task<> StopShootParticlesLater();
    void StopListening();

    // Scaled seconds the muzzle particles go on after a hit: firing faster keeps them playing.
    float _shootDelay = 0.5f;
    Task<> _delayCoroutine;
    EntityRef<GameEntity> _entity;
};

} // namespace Quillon
