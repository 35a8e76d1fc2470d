#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CameraConfig;
class Contexts;
class FrameTimer;
class PlayerConfig;

// Free aim: a drag during play moves the crosshair by the drag (inches) × freeSpeed × the frame
// time, kept on the screen. Only the first drag of a frame counts. In zoom mode drags steer the
// zoom target instead.
class CrosshairMovementSystem final : public ReactiveSystem<InputEntity>, public IInjectable {
public:
    explicit CrosshairMovementSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::span<InputEntity* const> entities) override;

private:
    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
    CameraConfig* _cameraConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
