#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class FrameTimer;
class PlayerConfig;

// Every step, spins the player's barrel up while the screen is pressed in play (and the gun is not
// overheated), down otherwise; either way takes shootDelay seconds. Outside play it only spins
// down, so a round that ends while pressed does not leave the barrel turning on the next screen.
class RotateGunBarrelSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit RotateGunBarrelSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
