#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyShootingListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class ParticleSystem;
class PlayerConfig;
class Transform;

// The gun model of the core scene, seen in every level: muzzle particles while the player fires,
// the barrel turning at the player's barrel speed, and in free aim the model tilting toward the
// crosshair.
class GunCoreBehaviour final : public Behaviour,
                               public IInjectable,
                               public IAnyGameStateListener,
                               public IAnyShootingListener,
                               public IAnyLoadShootingRemovedListener {
public:
    static constexpr float kTiltShare = 0.2f; // of the way to the target rotation, per frame

    Ref<Transform> barrelT;
    Ref<Transform> gizmoT;
    Ref<ParticleSystem> muzzleParticles;

    void Inject(DiContainer& container) override;
    void Init();

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnAnyShooting(GameEntity& entity) override;
    void OnAnyLoadShootingRemoved(GameEntity& entity) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Tilt();

    Contexts* _contexts = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    CameraConfig* _cameraConfig = nullptr;
    EntityRef<MetaEntity> _stateListener;
    // The Game context is reset with each level: the listener entity is made again when gone.
    EntityRef<GameEntity> _gunListener;
};

} // namespace Quillon
