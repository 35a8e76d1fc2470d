#pragma once

#include "platform/async/Clock.h"
#include "platform/async/CoroutineScheduler.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Quillon {

// co_await NextFrame(): resumes in the routines pass of the next frame.
struct NextFrameAwaitable : CoroutineSchedulerAwaitable {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        ActiveLoop::RequireScheduler("NextFrame").ParkNextFrame(handle);
    }
    void await_resume() const {}
};

// co_await NextFixedStep(): resumes at the end of the next fixed step, after FixedUpdate.
struct NextFixedStepAwaitable : CoroutineSchedulerAwaitable {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        ActiveLoop::RequireScheduler("NextFixedStep").ParkNextFixedStep(handle);
    }
    void await_resume() const {}
};

// co_await EndOfFrame(): resumes at the end of this frame, after LateUpdate and deferred destroys.
struct EndOfFrameAwaitable : CoroutineSchedulerAwaitable {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        ActiveLoop::RequireScheduler("EndOfFrame").ParkEndOfFrame(handle);
    }
    void await_resume() const {}
};

// co_await Seconds(s, clock): resumes in the first routines pass, at least one frame later, at
// which `clock` has advanced by `seconds`.
struct SecondsAwaitable : CoroutineSchedulerAwaitable {
    float seconds;
    Clock clock;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        CoroutineScheduler& scheduler = ActiveLoop::RequireScheduler("Seconds");
        scheduler.ParkUntil(clock, scheduler.Now(clock) + seconds, handle);
    }
    void await_resume() const {}
};

// co_await WaitUntil(condition): goes on at once when the condition holds, otherwise checks it in
// each following routines pass. What the condition throws is rethrown at the co_await.
struct WaitUntilAwaitable : CoroutineSchedulerAwaitable {
    std::function<bool()> condition;
    std::exception_ptr error;

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> handle) {
        ActiveLoop::RequireScheduler("WaitUntil").ParkUntil(condition, &error, handle);
    }
    void await_resume() const {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

// The active loop's `clock` now: the clock Seconds() waits on. `what` names the caller in the error
// when no loop runs.
inline double ClockNow(Clock clock, const char* what) {
    return ActiveLoop::RequireScheduler(what).Now(clock);
}

inline NextFrameAwaitable NextFrame() {
    return {};
}
inline NextFixedStepAwaitable NextFixedStep() {
    return {};
}
inline EndOfFrameAwaitable EndOfFrame() {
    return {};
}
inline SecondsAwaitable Seconds(float seconds, Clock clock = Clock::Scaled) {
    return {{}, seconds, clock};
}
inline WaitUntilAwaitable WaitUntil(std::function<bool()> condition) {
    return {{}, std::move(condition), nullptr};
}

} // namespace Quillon
