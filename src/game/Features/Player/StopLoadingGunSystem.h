#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CameraConfig;
class Contexts;

// A release of the screen stops loading and firing, in whatever state it comes (a release on the
// result screen still stops a gun loaded in play); in free aim it hides the crosshair.
class StopLoadingGunSystem final : public ReactiveSystem<InputEntity>, public IInjectable {
public:
    explicit StopLoadingGunSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::span<InputEntity* const> entities) override;

private:
    Contexts& _contexts;
    CameraConfig* _cameraConfig = nullptr;
};

// Clears LoadShooting and Shooting on the player. Both the release and leaving play use it.
void StopLoadingGun(GameEntity& player);

} // namespace Quillon
