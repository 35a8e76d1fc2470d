#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class PlayerConfig;

// Every step in play: once the barrel is at full speed while the screen is pressed, the gun starts
// firing and asks for its first shot.
class StartShootingSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit StartShootingSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
};

} // namespace Quillon
