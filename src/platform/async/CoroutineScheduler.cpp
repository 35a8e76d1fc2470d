/*
 * Keeps suspended coroutines in one list per kind of wait and resumes them when the loop runs the
 * matching pass. Each entry is stamped with the frame or pass in which it parked, and the passes
 * compare stamps so that a coroutine that parks again while being resumed waits for a later pass.
 * The loop has to call BeginFrame() before RunRoutines(), or the frame's waiters do not count as
 * due. Entries are emptied first and erased later, since lists may change while a pass walks them.
 */
#include "platform/async/CoroutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quillon {
CoroutineScheduler::CoroutineScheduler() = default;

// The _active member outlives this body, so the scheduler can still be the active one while tasks
// are stopped. The round limit keeps the loop finite even if stopping tasks keeps parking new
// ones.
CoroutineScheduler::~CoroutineScheduler() {
    // Stop what is still parked, level by level: stopping a task posts its awaiters here.
    for (int round = 0; round < 1000; ++round) {
        std::vector<internal::TaskStateBase*> owners;
        for (auto* list : {&_nextFrame, &_fixedStep, &_endOfFrame, &_timed, &_conditions, &_posted}) {
            for (const Parked& parked : *list) {
                if (parked.handle && parked.owner) {
                    owners.push_back(parked.owner);
                }
            }
            list->clear();
        }
        if (owners.empty()) {
            break;
        }
        // Shared ownership of all owners is taken before the first is cancelled, because
        // cancelling one may release another that is still a raw pointer in the list.
        std::vector<std::shared_ptr<internal::TaskStateBase>> keep;
        for (auto* owner : owners) {
            keep.push_back(owner->shared_from_this());
        }
        for (auto& state : keep) {
            internal::CancelTaskChain(state);
        }
    }
}

void CoroutineScheduler::BeginFrame(std::int64_t frameCount, double scaledTime, double unscaledTime,
                                    double realTime) {
    _frame = frameCount;
    SetTimes(scaledTime, unscaledTime, realTime);
}

// The enum's values index _times, so a further Clock needs a larger array.
void CoroutineScheduler::SetTimes(double scaledTime, double unscaledTime, double realTime) {
    _times[static_cast<int>(Clock::Scaled)] = scaledTime;
    _times[static_cast<int>(Clock::Unscaled)] = unscaledTime;
    _times[static_cast<int>(Clock::Real)] = realTime;
}

double CoroutineScheduler::Now(Clock clock) const {
    return _times[static_cast<int>(clock)];
}

std::size_t CoroutineScheduler::parkedCount() const {
    std::size_t count = 0;
    for (auto* list : {&_nextFrame, &_fixedStep, &_endOfFrame, &_timed, &_conditions, &_posted}) {
        // Emptied entries stay in a list until Compact(), so the list sizes would count too many.
        count += std::count_if(list->begin(), list->end(), [](const Parked& p) { return bool(p.handle); });
    }
    return count;
}

CoroutineScheduler::Parked CoroutineScheduler::MakeParked(std::coroutine_handle<> handle,
                                                          std::int64_t stamp) const {
    Parked parked;
    parked.handle = handle;
    // The owner is whatever task is suspending at this moment, so this must run from within
    // await_suspend. The destructor later stops the task through it.
    parked.owner = internal::SuspendingTask();
    parked.stamp = stamp;
    return parked;
}

void CoroutineScheduler::ParkNextFrame(std::coroutine_handle<> handle) {
    _nextFrame.push_back(MakeParked(handle, _frame));
}

void CoroutineScheduler::ParkNextFixedStep(std::coroutine_handle<> handle) {
    _fixedStep.push_back(MakeParked(handle, _fixedPass));
}

void CoroutineScheduler::ParkEndOfFrame(std::coroutine_handle<> handle) {
    _endOfFrame.push_back(MakeParked(handle, _endOfFramePass));
}

void CoroutineScheduler::ParkUntil(Clock clock, double dueTime, std::coroutine_handle<> handle) {
    Parked parked = MakeParked(handle, _frame);
    parked.clock = clock;
    parked.dueTime = dueTime;
    _timed.push_back(std::move(parked));
}

void CoroutineScheduler::ParkUntil(std::function<bool()> condition, std::exception_ptr* error,
                                   std::coroutine_handle<> handle) {
    Parked parked = MakeParked(handle, _frame);
    parked.condition = std::move(condition);
    parked.error = error;
    _conditions.push_back(std::move(parked));
}

// The continuation brings its own owner, so MakeParked() and its lookup of the suspending task are
// not used.
void CoroutineScheduler::Post(internal::Continuation continuation) {
    Parked parked;
    parked.handle = continuation.handle;
    parked.owner = continuation.owner;
    parked.stamp = _frame;
    _posted.push_back(std::move(parked));
}

void CoroutineScheduler::Cancel(std::coroutine_handle<> handle) {
    for (auto* list : {&_nextFrame, &_fixedStep, &_endOfFrame, &_timed, &_conditions, &_posted}) {
        for (Parked& parked : *list) {
            if (parked.handle == handle) {
                // The entry is emptied, not erased, because this can be reached from a coroutine
                // that ResumeDue() is resuming, and erasing would shift its indices. Dropping the
                // condition also frees what it captured.
                parked.handle = {};
                parked.condition = nullptr;
            }
        }
    }
}

void CoroutineScheduler::Compact(std::vector<Parked>& list) {
    std::erase_if(list, [](const Parked& p) { return !p.handle; });
}

template <class Due>
void CoroutineScheduler::ResumeDue(std::vector<Parked>& list, Due due) {
    // By index: resumed coroutines park again at the end of the same list (with a later stamp).
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].handle || !due(list[i])) {
            continue;
        }
        // The handle is taken out before resuming: the coroutine may park again and reallocate the
        // list, or finish and destroy its frame, and the entry must not be resumed twice.
        std::coroutine_handle<> handle = list[i].handle;
        list[i].handle = {};
        list[i].condition = nullptr;
        handle.resume();
    }
    Compact(list);
}

void CoroutineScheduler::RunFixedStep() {
    // The counter moves on before anything resumes. In pass 0, entries stamped 0 are due, while a
    // coroutine parking again gets stamp 1 and waits for the next step.
    const std::int64_t pass = _fixedPass++;
    ResumeDue(_fixedStep, [pass](const Parked& p) { return p.stamp <= pass; });
}

void CoroutineScheduler::RunRoutines() {
    const std::int64_t frame = _frame;
    // Posted continuations go first and without a stamp check, so one posted during this loop
    // still runs in it; one posted by the later lists waits for the next call.
    ResumeDue(_posted, [](const Parked&) { return true; });
    ResumeDue(_nextFrame, [frame](const Parked& p) { return p.stamp < frame; });
    // Parked in frame 5 at 2.0 for 0.5 seconds, an entry is due at 2.5: frame 6 at 2.4 passes it
    // over, frame 7 at 2.6 resumes it.
    ResumeDue(_timed,
              [this, frame](const Parked& p) { return p.stamp < frame && Now(p.clock) >= p.dueTime; });
    ResumeDue(_conditions, [frame](Parked& p) {
        if (p.stamp >= frame) {
            return false;
        }
        try {
            return p.condition();
        } catch (...) {
            *p.error = std::current_exception();
            // A throwing condition counts as met, so that the awaiter resumes and rethrows the
            // stored error instead of staying parked.
            return true;
        }
    });
}

void CoroutineScheduler::RunEndOfFrame() {
    const std::int64_t pass = _endOfFramePass++;
    ResumeDue(_endOfFrame, [pass](const Parked& p) { return p.stamp <= pass; });
}

} // namespace Quillon
