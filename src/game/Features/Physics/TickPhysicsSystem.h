#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class FrameTimer;

// Advances physics by one fixed step from inside the fixed pass, so trigger and collision
// input is made here and handled by later systems of the same pass.
class TickPhysicsSystem final : public IExecuteSystem, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
