#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class FrameTimer;

// Every frame the zoom-out look-at point follows the look-at marker: in MainMenu it sits on the
// marker, in Gameplay it glides after it (critically damped, smoothing time playerLookAtDumping).
class CameraFollowPlayerLookAtSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit CameraFollowPlayerLookAtSystem(Contexts& contexts) : _contexts(contexts) {}
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    CameraConfig* _cameraConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
