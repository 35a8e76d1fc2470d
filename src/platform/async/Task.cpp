#include "platform/async/Task.h"

#include "platform/async/CoroutineScheduler.h"
#include "platform/async/Log.h"

#include <algorithm>

namespace Quillon {
namespace {

TaskExceptionHandler& UnobservedHandler() {
    static TaskExceptionHandler handler;
    return handler;
}

thread_local internal::TaskStateBase* tSuspendingTask = nullptr;

} // namespace

TaskExceptionHandler SetUnobservedTaskExceptionHandler(TaskExceptionHandler handler) {
    TaskExceptionHandler previous = std::move(UnobservedHandler());
    UnobservedHandler() = std::move(handler);
    return previous;
}

namespace internal {

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed) {
        ReportUnobservedTaskException(exception);
    }
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> handle) {
    std::erase_if(continuations, [&](const Continuation& c) { return c.handle == handle; });
}

std::coroutine_handle<> TaskStateBase::TakeContinuations() {
    // Popped one at a time: a resumed continuation may stop another one waiting here.
    while (!continuations.empty()) {
        Continuation next = continuations.front();
        continuations.erase(continuations.begin());
        if (continuations.empty()) {
            return next.handle;
        }
        next.handle.resume();
    }
    return std::noop_coroutine();
}

void TaskStateBase::Finish(TaskStatus finalStatus, std::exception_ptr error) {
    status = finalStatus;
    exception = std::move(error);
    if (finalStatus == TaskStatus::Canceled) {
        observed = true;
    }
    if (onDone) {
        auto callback = std::move(onDone);
        onDone = nullptr;
        callback(*this);
    }
}

void CancelTaskChain(const std::shared_ptr<TaskStateBase>& state) {
    if (!state || state->isDone()) {
        return;
    }
    if (!state->frame) {
        // A TaskSource: it finishes when its owner says so.
        return;
    }
    if (!state->suspended) {
        // Its code is on the stack right now; it stops at its next suspension.
        state->stopRequested = true;
        return;
    }
    std::shared_ptr<TaskStateBase> keep = state;
    std::coroutine_handle<> frame = keep->frame;
    if (std::shared_ptr<TaskStateBase> child = std::move(keep->awaiting)) {
        child->RemoveContinuation(frame);
        // A task that only this one awaits belongs to it (`co_await FadeOut();`) and stops too.
        if (child->continuations.empty()) {
            CancelTaskChain(child);
        }
    }
    CancelScheduledFrame(frame);
    keep->frame = {};
    keep->Finish(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledError()));
    frame.destroy();
    // Whoever else awaited it learns of the stop on the next frame, never in the middle of a pass.
    std::vector<Continuation> waiting = std::move(keep->continuations);
    keep->continuations.clear();
    for (const Continuation& continuation : waiting) {
        PostResume(continuation);
    }
}

void StopSuspended(TaskStateBase* state) {
    state->stopRequested = false;
    CancelTaskChain(state->shared_from_this());
}

void CancelScheduledFrame(std::coroutine_handle<> frame) {
    if (CoroutineScheduler* scheduler = ActiveLoop::scheduler()) {
        scheduler->Cancel(frame);
    }
}

void PostResume(Continuation continuation) {
    if (CoroutineScheduler* scheduler = ActiveLoop::scheduler()) {
        scheduler->Post(continuation);
    } else {
        continuation.handle.resume();
    }
}

void ReportUnobservedTaskException(std::exception_ptr error) {
    if (const TaskExceptionHandler& handler = UnobservedHandler()) {
        handler(error);
        return;
    }
    Log::Error("A task failed and nobody awaited it: " + DescribeException(error));
}

TaskStateBase* SuspendingTask() {
    return tSuspendingTask;
}

void SetSuspendingTask(TaskStateBase* state) {
    tSuspendingTask = state;
}

} // namespace internal
} // namespace Quillon
