/*
 * Runs a callback after a delay, as a routine on the shared Timer instance. InvokeDelayed fills in
 * a task, starts Run on it and returns it, so the caller can watch isDone or call Abort.
 */
#include "game/Common/Utilities/Timer.h"

#include "platform/async/Awaitables.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(Timer)

std::shared_ptr<Timer::Task> Timer::InvokeDelayed(float delay, std::function<void()> callback,
                                                  bool timeScaleIndependent) {
    Timer* host = Instance();
    if (!host) {
        throw std::logic_error("Timer::InvokeDelayed: there is no Timer in the loaded scenes");
    }
    auto task = std::make_shared<Task>();
    task->_callback = std::move(callback);
    task->_delay = delay;
    task->_timeScaleIndependent = timeScaleIndependent;
    task->_started = true;
    task->_routine = host->StartRoutine(Run(task));
    return task;
}

Quillon::Task<> Timer::Run(std::shared_ptr<Task> task) {
    if (!task->_timeScaleIndependent) {
        co_await Seconds(task->_delay, Clock::Scaled);
        // Taken out of the task first, so what the callback captured is released after the call
        // even if the caller keeps the task.
        std::function<void()> callback = std::move(task->_callback);
        task->_callback = nullptr;
        if (callback) {
            callback();
        }
        task->isDone = true;
        co_return;
    }
    const double start = ClockNow(Clock::Real, "Timer::InvokeDelayed");
    // Compares against the start on each frame, so a delay of 0 or less calls back without waiting
    // for a frame.
    while (ClockNow(Clock::Real, "Timer::InvokeDelayed") - start < task->_delay) {
        co_await NextFrame();
    }
    if (task->_callback) {
        task->_callback();
    }
    task->isDone = true;
}

bool Timer::Task::Abort() {
    if (isDone || !_started) {
        return false;
    }
    // HasInstance never searches, while Instance() could look through the scenes and store a Timer
    // merely because of an abort.
    if (Timer::HasInstance()) {
        Timer::Instance()->StopRoutine(_routine);
    }
    return true;
}

} // namespace Quillon
