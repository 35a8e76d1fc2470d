#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CameraConfig;
class Contexts;

// A press on the screen during play loads the gun; in free aim it shows the crosshair too.
class StartLoadingGunSystem final : public ReactiveSystem<InputEntity>, public IInjectable {
public:
    explicit StartLoadingGunSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::span<InputEntity* const> entities) override;

private:
    Contexts& _contexts;
    CameraConfig* _cameraConfig = nullptr;
};

} // namespace Quillon
