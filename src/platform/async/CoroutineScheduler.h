#pragma once

#include "platform/async/ActiveLoop.h"
#include "platform/async/Clock.h"
#include "platform/async/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace Quillon {

// Parks suspended coroutines until the loop reaches the point they wait for, and resumes them
// there, on the main thread. The loop drives it; awaitables park on the active one (ActiveLoop).
class CoroutineScheduler {
public:
    CoroutineScheduler();
    ~CoroutineScheduler(); // stops every task still parked here
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // --- the loop's side ---
    // Starts frame `frameCount` with the clocks' current values (seconds).
    void BeginFrame(std::int64_t frameCount, double scaledTime, double unscaledTime, double realTime);
    // Updates the clocks without starting a frame (fixed steps advance the scaled clock in between).
    void SetTimes(double scaledTime, double unscaledTime, double realTime);
    // Resumes NextFixedStep() awaiters parked before this fixed step.
    void RunFixedStep();
    // Resumes NextFrame() awaiters of earlier frames, due Seconds() awaiters, met WaitUntil()
    // conditions and continuations of stopped tasks.
    void RunRoutines();
    // Resumes EndOfFrame() awaiters parked before this pass.
    void RunEndOfFrame();

    std::int64_t frameCount() const { return _frame; }
    double Now(Clock clock) const;
    std::size_t parkedCount() const;

    // --- the awaitables' side ---
    void ParkNextFrame(std::coroutine_handle<> handle);
    void ParkNextFixedStep(std::coroutine_handle<> handle);
    void ParkEndOfFrame(std::coroutine_handle<> handle);
    void ParkUntil(Clock clock, double dueTime, std::coroutine_handle<> handle);
    // `error` receives what the condition throws; the awaiter rethrows it on resumption.
    void ParkUntil(std::function<bool()> condition, std::exception_ptr* error,
                   std::coroutine_handle<> handle);
    void Post(internal::Continuation continuation);
    // Forgets a parked frame (it is being destroyed).
    void Cancel(std::coroutine_handle<> handle);

private:
    struct Parked {
        std::coroutine_handle<> handle;
        internal::TaskStateBase* owner = nullptr;
        std::int64_t stamp = 0; // frame or pass index when parked
        Clock clock = Clock::Scaled;
        double dueTime = 0;
        std::function<bool()> condition;
        std::exception_ptr* error = nullptr;
    };

    Parked MakeParked(std::coroutine_handle<> handle, std::int64_t stamp) const;
    static void Compact(std::vector<Parked>& list);
    // Resumes every entry of `list` that `due` accepts, including entries added meanwhile.
    template <class Due>
    void ResumeDue(std::vector<Parked>& list, Due due);

    std::int64_t _frame = 0;
    std::int64_t _fixedPass = 0;
    std::int64_t _endOfFramePass = 0;
    double _times[3] = {0, 0, 0};
    std::vector<Parked> _nextFrame;
    std::vector<Parked> _fixedStep;
    std::vector<Parked> _endOfFrame;
    std::vector<Parked> _timed;
    std::vector<Parked> _conditions;
    std::vector<Parked> _posted;
    ActiveLoop::Scope _active{*this};
};

} // namespace Quillon
