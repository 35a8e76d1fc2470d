#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class FrameTimer;
class PlayerConfig;

// A drag steers the zoom target during play with zoom input on: the target's steered Position
// moves along the main camera's up and right by the drag (inches) times the fixed step times a
// speed between zoomInspeed (zoomed in) and zoomOutspeed (zoomed out). The result is kept in a
// cone around the camera's forward (ZoomSteeringConeDegrees), so it never leaves the view.
class ZoomLookAtMovementSystem final : public ReactiveSystem<InputEntity>, public IInjectable {
public:
    explicit ZoomLookAtMovementSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::span<InputEntity* const> drags) override;

private:
    Contexts& _contexts;
    CameraConfig* _cameraConfig = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
    bool _warnedNoCamera = false;
};

} // namespace Quillon
