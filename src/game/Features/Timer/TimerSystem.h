#pragma once

#include "game/Features/Timer/TimerQueue.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;
class FrameTimer;
class GameEntity;

// Fires every timer whose clock has passed its due time (strictly), in the group's order, then
// destroys its entity. Reads the Game entities with Timer through a queue by due time; timers
// made during a pass wait for the next one.
class TimerSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit TimerSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;
    void Execute() override;

    const TimerQueue& queue() const { return _queue; }

private:
    TimerQueue _queue;
    std::vector<DueTimer> _due;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
