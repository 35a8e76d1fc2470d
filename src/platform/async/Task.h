#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillon {

template <class T = void>
class Task;

// What co_await on a stopped task throws; a stopped task is completed and canceled, not faulted.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("the task was stopped before it finished") {}
};

// Marks awaitables that the loop's scheduler resumes. Task coroutines accept only these and
// other tasks, because stopping a routine must know where each suspended frame is parked.
struct CoroutineSchedulerAwaitable {};

namespace internal {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

struct TaskStateBase;

struct Continuation {
    std::coroutine_handle<> handle;
    TaskStateBase* owner; // the task whose frame `handle` is
};

struct TaskStateBase : std::enable_shared_from_this<TaskStateBase> {
    TaskStatus status = TaskStatus::Running;
    std::coroutine_handle<> frame; // the running coroutine; empty once it finished or for a TaskSource
    std::vector<Continuation> continuations;
    std::exception_ptr exception;
    std::shared_ptr<TaskStateBase> awaiting; // the task this coroutine is suspended on, if any
    std::function<void(TaskStateBase&)> onDone;
    bool observed = false;
    bool suspended = false;     // parked at a co_await (false while its code runs)
    bool stopRequested = false; // Stop() arrived while it ran: stop at its next suspension

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool isDone() const { return status != TaskStatus::Running; }
    void RemoveContinuation(std::coroutine_handle<> handle);
    // Resumes every continuation but the last, which is returned for symmetric transfer.
    std::coroutine_handle<> TakeContinuations();
    void Finish(TaskStatus finalStatus, std::exception_ptr error);
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// Implemented in Task.cpp.
void CancelTaskChain(const std::shared_ptr<TaskStateBase>& state);
void CancelScheduledFrame(std::coroutine_handle<> frame);
void PostResume(Continuation continuation);
// The task whose frame is suspending right now; loop awaitables record it with the frame.
TaskStateBase* SuspendingTask();
void SetSuspendingTask(TaskStateBase* state);
void ReportUnobservedTaskException(std::exception_ptr error);
// Stops a frame that has just suspended; it must not touch its awaiter afterwards.
void StopSuspended(TaskStateBase* state);

template <class T>
class TaskAwaiter;

// Wraps a loop awaitable to track whether the frame is suspended, so Stop() never destroys a
// frame that is running.
template <class A>
class LoopAwaiter {
public:
    LoopAwaiter(A awaitable, TaskStateBase* owner) : _awaitable(std::move(awaitable)), _owner(owner) {}
    bool await_ready() { return _awaitable.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) {
        SetSuspendingTask(_owner);
        try {
            _awaitable.await_suspend(handle);
        } catch (...) {
            SetSuspendingTask(nullptr);
            throw;
        }
        SetSuspendingTask(nullptr);
        _owner->suspended = true;
        if (_owner->stopRequested) {
            StopSuspended(_owner);
        }
    }
    decltype(auto) await_resume() {
        _owner->suspended = false;
        return _awaitable.await_resume();
    }

private:
    A _awaitable;
    TaskStateBase* _owner;
};

template <class A>
concept LoopAwaitable = std::derived_from<std::remove_cvref_t<A>, CoroutineSchedulerAwaitable>;

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            // Keep the state alive past the frame, which is destroyed here (like `delete this`).
            std::shared_ptr<TaskState<T>> keep = handle.promise().state;
            keep->frame = {};
            handle.destroy();
            std::exception_ptr error = std::move(keep->exception);
            const TaskStatus status = error ? TaskStatus::Faulted : TaskStatus::Succeeded;
            keep->Finish(status, std::move(error));
            return keep->TakeContinuations();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        // Finished in FinalAwaiter, so continuations only ever see a completed task.
        state->exception = std::current_exception();
    }

    template <class U>
    TaskAwaiter<U> await_transform(const Task<U>& task) {
        return TaskAwaiter<U>(task, state.get());
    }
    template <LoopAwaitable A>
    LoopAwaiter<std::remove_cvref_t<A>> await_transform(A&& awaitable) {
        return LoopAwaiter<std::remove_cvref_t<A>>(std::forward<A>(awaitable), state.get());
    }
};

// What Task<T> and Task<void> share: the handle to the shared state and the questions about it.
template <class T>
class TaskHandle {
public:
    bool isValid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->isDone(); }
    bool IsFaulted() const { return _state && _state->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return _state && _state->status == TaskStatus::Canceled; }

    // The stored exception (marks it observed), or null.
    std::exception_ptr Exception() const {
        if (!_state || _state->status != TaskStatus::Faulted) {
            return nullptr;
        }
        _state->observed = true;
        return _state->exception;
    }

    // Destroys the coroutine (and the tasks it alone awaits) without resuming it again.
    void Stop() const {
        if (_state) {
            CancelTaskChain(_state);
        }
    }

    bool operator==(const TaskHandle& other) const { return _state == other._state; }

    const std::shared_ptr<TaskState<T>>& state() const { return _state; }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    static std::shared_ptr<TaskState<T>> FaultedState(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<T>>();
        state->exception = std::move(error);
        state->status = TaskStatus::Faulted;
        return state;
    }

    std::shared_ptr<TaskState<T>> _state;
};

} // namespace internal

// Called with the exception of a faulted task that nobody observed (co_await, Exception(), Result())
// by the time its last handle goes; the default writes it to the log. Returns the previous handler.
using TaskExceptionHandler = std::function<void(std::exception_ptr)>;
TaskExceptionHandler SetUnobservedTaskExceptionHandler(TaskExceptionHandler handler);

// A coroutine that starts at once and is awaited with co_await, like a C# task. The handle is a
// cheap copyable reference to shared state; the coroutine runs on even if every handle is dropped.
// A default-constructed task counts as completed.
template <class T>
class Task : public internal::TaskHandle<T> {
public:
    struct promise_type : internal::TaskPromiseBase<T> {
        Task get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
        template <class U>
        requires std::convertible_to<U, T>
        void return_value(U&& value) { this->state->value.emplace(std::forward<U>(value)); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<internal::TaskState<T>> state)
        : internal::TaskHandle<T>(std::move(state)) {}

    bool IsCompletedSuccessfully() const {
        return this->_state && this->_state->status == internal::TaskStatus::Succeeded;
    }

    // The value of a finished task; rethrows its exception; throws when still running.
    const T& Result() const {
        const auto& state = this->_state;
        if (!state) {
            throw std::logic_error("Task::Result: the task is empty");
        }
        if (!state->isDone()) {
            throw std::logic_error("Task::Result: the task has not finished");
        }
        if (state->exception) {
            state->observed = true;
            std::rethrow_exception(state->exception);
        }
        return *state->value;
    }

    static Task FromResult(T value) {
        auto state = std::make_shared<internal::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->status = internal::TaskStatus::Succeeded;
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) { return Task(Task::FaultedState(std::move(error))); }
};

template <>
class Task<void> : public internal::TaskHandle<void> {
public:
    struct promise_type : internal::TaskPromiseBase<void> {
        Task get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<internal::TaskState<void>> state) : TaskHandle(std::move(state)) {}

    bool IsCompletedSuccessfully() const {
        return !_state || _state->status == internal::TaskStatus::Succeeded;
    }

    // Rethrows the exception of a faulted or stopped task; throws when still running.
    void Wait() const {
        if (!_state) {
            return;
        }
        if (!_state->isDone()) {
            throw std::logic_error("Task::Wait: the task has not finished (tasks finish on the loop)");
        }
        if (_state->exception) {
            _state->observed = true;
            std::rethrow_exception(_state->exception);
        }
    }

    static Task CompletedTask() {
        auto state = std::make_shared<internal::TaskState<void>>();
        state->status = internal::TaskStatus::Succeeded;
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) { return Task(FaultedState(std::move(error))); }
};

namespace internal {

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(Task<T> task, TaskStateBase* awaiter) : _task(std::move(task)), _awaiter(awaiter) {}

    bool await_ready() const { return _task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        _task.state()->continuations.push_back({handle, _awaiter});
        _awaiter->awaiting = _task.state();
        _awaiter->suspended = true;
        if (_awaiter->stopRequested) {
            StopSuspended(_awaiter);
        }
    }
    decltype(auto) await_resume() {
        _awaiter->awaiting.reset();
        _awaiter->suspended = false;
        const auto& state = _task.state();
        if constexpr (std::is_void_v<T>) {
            if (state && state->exception) {
                state->observed = true;
                std::rethrow_exception(state->exception);
            }
        } else {
            if (!state) {
                throw std::logic_error("co_await: the task is empty");
            }
            if (state->exception) {
                state->observed = true;
                std::rethrow_exception(state->exception);
            }
            if constexpr (std::is_copy_constructible_v<T>) {
                return T(*state->value);
            } else {
                return std::move(*state->value);
            }
        }
    }

private:
    Task<T> _task;
    TaskStateBase* _awaiter;
};

} // namespace internal

// A task completed from outside a coroutine (scene loads, callbacks).
template <class T = void>
class TaskSource {
public:
    TaskSource() : _state(std::make_shared<internal::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(_state); }
    bool isDone() const { return _state->isDone(); }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (_state->isDone()) {
            throw std::logic_error("TaskSource: the task has already finished");
        }
        _state->value.emplace(std::move(value));
        Complete(internal::TaskStatus::Succeeded, nullptr);
    }
    void SetResult() requires std::is_void_v<T> {
        if (_state->isDone()) {
            throw std::logic_error("TaskSource: the task has already finished");
        }
        Complete(internal::TaskStatus::Succeeded, nullptr);
    }
    void SetException(std::exception_ptr error) {
        if (_state->isDone()) {
            throw std::logic_error("TaskSource: the task has already finished");
        }
        Complete(internal::TaskStatus::Faulted, std::move(error));
    }

private:
    void Complete(internal::TaskStatus status, std::exception_ptr error) {
        std::shared_ptr<internal::TaskState<T>> keep = _state;
        keep->Finish(status, std::move(error));
        keep->TakeContinuations().resume();
    }

    std::shared_ptr<internal::TaskState<T>> _state;
};

} // namespace Quillon
