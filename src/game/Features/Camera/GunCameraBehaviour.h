#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Camera;
class CameraConfig;
class Contexts;

// On the gun camera: narrows its field of view while any entity loads a shot and widens it again
// after, and back to the wide view on every game-state change, each a tween over blendDuration.
class GunCameraBehaviour final : public Behaviour,
                                 public IAnyGameStateListener,
                                 public IAnyLoadShootingListener,
                                 public IAnyLoadShootingRemovedListener,
                                 public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnAnyLoadShooting(GameEntity& entity) override;
    void OnAnyLoadShootingRemoved(GameEntity& entity) override;
    void OnDestroy() override;

private:
    void TweenTo(float fieldOfView);

    Contexts* _contexts = nullptr;
    CameraConfig* _cameraConfig = nullptr;
    Camera* _camera = nullptr;
    EntityRef<MetaEntity> _stateListener;
    EntityRef<GameEntity> _shootingListener;
};

} // namespace Quillon
