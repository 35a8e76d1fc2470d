#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class PlayerConfig;

// Zoom mode, every frame of play: the crosshair follows the zoom target's screen point, exactly
// while zooming in and trailing by `dumping` once zoomed in; it shows only while zoomed in.
class CrosshairPositionSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit CrosshairPositionSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
    CameraConfig* _cameraConfig = nullptr;
};

} // namespace Quillon
