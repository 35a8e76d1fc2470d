#pragma once

#include "platform/async/ActiveLoop.h"
#include "platform/async/Clock.h"
#include "platform/async/CoroutineScheduler.h"

namespace Quillon {

// The time that passed on one of the active scheduler's clocks between two calls: what a
// behaviour's Update advances by when it cannot reach the application. The first call after
// Restart() measures from the restart; without a scheduler no time passes.
class DeltaTimeMeter {
public:
    explicit DeltaTimeMeter(Clock clock = Clock::Scaled) : _clock(clock) {}

    void Restart() {
        const CoroutineScheduler* scheduler = ActiveLoop::scheduler();
        _started = scheduler != nullptr;
        _last = _started ? scheduler->Now(_clock) : 0.0;
    }

    float Next() {
        const CoroutineScheduler* scheduler = ActiveLoop::scheduler();
        if (scheduler == nullptr) {
            return 0.0f;
        }
        const double now = scheduler->Now(_clock);
        const double deltaTime = _started ? now - _last : 0.0;
        _last = now;
        _started = true;
        // A clock of another scheduler may stand earlier; time never runs backwards here.
        return deltaTime > 0.0 ? static_cast<float>(deltaTime) : 0.0f;
    }

private:
    Clock _clock;
    double _last = 0.0;
    bool _started = false;
};

} // namespace Quillon
