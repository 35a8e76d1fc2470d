/*
 * Turns a delay into an absolute due time on the chosen clock and stores it, with the callback, on
 * a new Game entity. It runs no callback itself: the Timer component brings the entity into the
 * group that TimerQueue follows, and TimerSystem fires it from there.
 */
#include "game/Features/Timer/TimerService.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"

#include <stdexcept>
#include <string>

namespace Quillon {

TimerService::TimerService(Contexts& contexts, FrameTimer& frameTimer)
    : _contexts(contexts), _frameTimer(frameTimer) {}

GameEntity* TimerService::SetTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Scaled, std::move(callback));
}

GameEntity* TimerService::SetTimer(float delay, TimeMode timeMode, std::function<void()> callback) {
    // At a clock reading of 12.0, a delay of 0.5 gives 12.5. With a delay of 0 the timer still
    // waits until the clock has moved past the current reading.
    const float dueTime = Now(_frameTimer, timeMode) + delay; // an unknown mode throws before any entity
    GameEntity* timer = _contexts.game->CreateEntity();
    timer->AddTimer(dueTime, timeMode, callback);
    return timer;
}

GameEntity* TimerService::SetUnscaledTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Unscaled, std::move(callback));
}

GameEntity* TimerService::SetSimulationTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Simulation, std::move(callback));
}

float TimerService::Time() const {
    return _frameTimer.ScaledTime();
}

float TimerService::UnscaledTime() const {
    return _frameTimer.UnscaledTime();
}

float TimerService::SimulationTime() const {
    return _frameTimer.SimulationTime();
}

// Shared with the queue and the system, so a timer is checked on the same clock it was set on.
float TimerService::Now(const FrameTimer& frameTimer, TimeMode timeMode) {
    switch (timeMode) {
    case TimeMode::Scaled:
        return frameTimer.ScaledTime();
    case TimeMode::Unscaled:
        return frameTimer.UnscaledTime();
    case TimeMode::Simulation:
        return frameTimer.SimulationTime();
    }
    throw std::invalid_argument("TimerService: unknown time mode " +
                                std::to_string(static_cast<int>(timeMode)));
}

} // namespace Quillon
