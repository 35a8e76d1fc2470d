#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CameraConfig;
class Contexts;

// Zoom mode: when the player starts loading a shot, the crosshair jumps onto the zoom target. In
// free aim a press leaves the crosshair where the player put it.
class CrosshairRepositionSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit CrosshairRepositionSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    Contexts& _contexts;
    CameraConfig* _cameraConfig = nullptr;
};

} // namespace Quillon
