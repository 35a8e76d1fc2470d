#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class CameraConfig;
class Contexts;

// Chooses between the main, zoom and free virtual cameras: on every game-state change the main
// camera (zoom input on) or the free camera (off); while the player loads a shot, with zoom input,
// the zoom camera. Sits on the real camera, whose brain blends over the configured blend time.
class VirtualCameraManager final : public Behaviour,
                                   public IAnyGameStateListener,
                                   public IAnyLoadShootingListener,
                                   public IAnyLoadShootingRemovedListener,
                                   public IInjectable {
public:
    static constexpr int kChosenPriority = 10;
    static constexpr int kOtherPriority = 0;

    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnAnyLoadShooting(GameEntity& entity) override;
    void OnAnyLoadShootingRemoved(GameEntity& entity) override;
    void OnDestroy() override;

    Ref<VirtualCamera> mainVcam;
    Ref<VirtualCamera> zoomVcam;
    Ref<VirtualCamera> freeVcam;

private:
    void Choose(VirtualCamera* chosen);

    Contexts* _contexts = nullptr;
    CameraConfig* _cameraConfig = nullptr;
    EntityRef<MetaEntity> _stateListener;
    EntityRef<GameEntity> _shootingListener;
};

} // namespace Quillon
