#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;
class FrameTimer;
class GameEntity;

// Fires every timer whose clock has passed its due time (strictly), then destroys its entity.
// Reads the Game entities with Timer; timers made during a pass wait for the next one.
class TimerSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit TimerSystem(Contexts& contexts);
    ~TimerSystem() override;

    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    void ReleaseBuffer();

    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
