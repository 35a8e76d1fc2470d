#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class PlayerConfig;

// Moves the zoom look-at target (its own object): back 100 units in front of the main camera on
// every game-state change (dropping the steered position), and, while zoomed in, 60 % of the way
// per frame toward the steered position's direction at that distance. A target or steered position
// that has fallen behind the camera is dropped and the target recentred. Not zoomed in, with
// recenterOnZoomOut, the target rests in front of the camera.
class ZoomLookAtBehaviour final : public Behaviour, public IAnyGameStateListener, public IInjectable {
public:
    static constexpr float kFollowShare = 0.6f;

    void Inject(DiContainer& container) override;
    void Init();

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<Transform> mainCamera;

private:
    void Recenter();
    // The main camera's field of view, or false when there is no camera to read.
    bool MainFieldOfView(float& fieldOfView);

    Contexts* _contexts = nullptr;
    CameraConfig* _cameraConfig = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    EntityRef<MetaEntity> _listener;
    bool _warnedNoCamera = false;
};

} // namespace Quillon
