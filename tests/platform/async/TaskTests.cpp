/*
 * Checks the life of a task: eager start, results, stored exceptions, shared state, stopping and
 * what awaiters see of it. Coroutines run on the caller's stack until they first suspend, then
 * continue when a scheduler's pass or a TaskSource resumes them. The local Loop supplies that
 * scheduler and becomes the active one by existing, so tests declare it even where they run no
 * frame. Failures travel through the task object and reach either an awaiter or the
 * unobserved-exception handler.
 */
#include "platform/async/Awaitables.h"
#include "platform/async/CoroutineScheduler.h"
#include "platform/async/Task.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Drives a scheduler the way the loop does, one frame at a time.
struct Loop {
    CoroutineScheduler scheduler;
    std::int64_t frame = 0;

    // The three clocks run in step at 60 frames a second. There is no fixed-step pass, so a task
    // awaiting NextFixedStep would not resume here.
    void Frame() {
        ++frame;
        scheduler.BeginFrame(frame, frame / 60.0, frame / 60.0, frame / 60.0);
        scheduler.RunRoutines();
        scheduler.RunEndOfFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

Task<int> Answer() {
    co_return 42;
}

Task<int> Throws() {
    throw std::runtime_error("boom");
    // Not reached, but it makes the function a coroutine, so the exception is stored in the
    // returned task and not thrown at the caller.
    co_return 0;
}

// The name is taken by value and so lives in the coroutine through its suspensions. The log is a
// reference and must outlive the task.
Task<> AppendAfterFrames(std::vector<std::string>& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    log.push_back(name);
}

TEST(Task, RunsAtOnceUntilItsFirstSuspension) {
    Loop loop;
    std::vector<std::string> log;
    Task<> task = AppendAfterFrames(log, "done", 0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST(Task, AwaitingATaskGivesItsResult) {
    Loop loop;
    // The await binds tighter than the addition: 42 comes out of Answer() and 43 is returned.
    auto body = []() -> Task<int> { co_return co_await Answer() + 1; };
    auto outer = body();
    ASSERT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(outer.Result(), 43);
}

TEST(Task, KeepsItsExceptionAndRethrowsItOnAwait) {
    Loop loop;
    Task<int> failing = Throws();
    EXPECT_TRUE(failing.IsCompleted());
    ASSERT_TRUE(failing.IsFaulted());
    std::string caught;
    auto body = [&]() -> Task<> {
        try {
            co_await failing;
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto outer = body();
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(caught, "boom");
    // The same failure has already been thrown at the await, so reading it does not use it up.
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST(Task, AnExceptionAfterASuspensionFaultsTheTaskAndItsAwaiter) {
    Loop loop;
    auto innerBody = []() -> Task<int> {
        co_await NextFrame();
        throw std::logic_error("late");
    };
    auto inner = innerBody();
    auto outerBody = [&]() -> Task<int> { co_return co_await inner; };
    auto outer = outerBody();
    EXPECT_FALSE(outer.IsCompleted());
    // One frame is enough for both: the inner task fails when resumed, and its awaiter is resumed
    // with the exception within that frame.
    loop.Frame();
    ASSERT_TRUE(outer.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(outer.Exception()), std::logic_error);
}

// Only the original comes from a running coroutine; the copy refers to the same state, so it
// completes with it.
TEST(Task, CopiesShareOneState) {
    Loop loop;
    std::vector<std::string> log;
    Task<> task = AppendAfterFrames(log, "a", 1);
    Task<> copy = task;
    EXPECT_EQ(copy, task);
    loop.Frame();
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, FactoriesMakeFinishedTasks) {
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Task<std::string>::FromResult("x").Result(), "x");
    Task<> failed = Task<>::FromException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Wait(), std::runtime_error);
    // A default task stands for "nothing to wait for".
    EXPECT_TRUE(Task<>().IsCompleted());
}

TEST(Task, SeveralAwaitersAllResumeInOrder) {
    Loop loop;
    TaskSource<int> source;
    std::vector<int> seen;
    auto firstBody = [&]() -> Task<> { seen.push_back(co_await source.task()); };
    auto secondBody = [&]() -> Task<> { seen.push_back(co_await source.task() * 10); };
    auto first = firstBody();
    auto second = secondBody();
    // Both awaiters resume during this call, in the order they began waiting, with no frame in
    // between: 7, then 7 * 10. A source can be completed only once, so a second SetResult throws.
    source.SetResult(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 70}));
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_THROW(source.SetResult(8), std::logic_error);
}

TEST(Task, AnUnobservedFailureOfAFireAndForgetTaskReachesTheHandler) {
    Loop loop;
    std::vector<std::string> reported;
    auto previous = SetUnobservedTaskExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reported.push_back(ex.what());
        }
    });
    auto body = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost?");
    };
    // Dropping the last handle does not end the coroutine; it stays parked in the scheduler. Its
    // failure is reported once it occurs, in the next frame.
    body(); // dropped at once: nobody can observe it
    EXPECT_TRUE(reported.empty());
    loop.Frame();
    EXPECT_EQ(reported, std::vector<std::string>{"lost?"});

    // Observed failures are not reported.
    {
        Task<int> observed = Throws();
        // Reading the exception counts as observing it, so dropping the task afterwards leaves the
        // report count at 1.
        EXPECT_TRUE(observed.Exception());
    }
    EXPECT_EQ(reported.size(), 1u);
    // The handler is global and captures the local vector, so the earlier one must be restored
    // before the test returns.
    SetUnobservedTaskExceptionHandler(std::move(previous));
}

TEST(Task, TheDefaultUnobservedHandlerWritesTheLog) {
    Testing::LogCapture log;
    // The returned task is discarded on the spot, so the handler has already run when the log is
    // searched.
    Throws();
    EXPECT_TRUE(log.Contains("A task failed and nobody awaited it: boom"));
}

// Sets the bool when the coroutine's locals are destroyed, which shows that the coroutine was torn
// down even though it never resumed. The bool must outlive the coroutine.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

TEST(Task, StopDestroysTheChainWithoutResumingIt) {
    Loop loop;
    bool innerLocalsDestroyed = false;
    bool outerLocalsDestroyed = false;
    int resumed = 0;
    auto inner = [&]() -> Task<> {
        Flag flag{&innerLocalsDestroyed};
        co_await NextFrame();
        ++resumed;
    };
    auto outerBody = [&]() -> Task<> {
        Flag flag{&outerLocalsDestroyed};
        co_await inner();
        ++resumed;
    };
    Task<> outer = outerBody();
    // Only the outer task holds the inner one, so stopping it takes the whole chain down at once:
    // both sets of locals are destroyed inside this call, and nothing is left parked.
    outer.Stop();
    EXPECT_TRUE(innerLocalsDestroyed);
    EXPECT_TRUE(outerLocalsDestroyed);
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_FALSE(outer.IsFaulted());
    loop.Frames(3);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(loop.scheduler.parkedCount(), 0u);
}

TEST(Task, AnAwaiterOfAStoppedTaskLearnsOfItOnTheNextFrame) {
    Loop loop;
    auto sharedBody = []() -> Task<> { co_await Seconds(100); };
    Task<> shared = sharedBody();
    std::string caught;
    auto waiterBody = [&]() -> Task<> {
        try {
            co_await shared;
        } catch (const TaskCanceledError&) {
            caught = "canceled";
        }
    };
    auto waiter = waiterBody();
    shared.Stop();
    // Stop does not run the awaiter's code itself. The cancellation arrives as an exception in the
    // next frame, and since the waiter catches it, the waiter ends successfully.
    EXPECT_EQ(caught, "");
    loop.Frame();
    EXPECT_EQ(caught, "canceled");
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

TEST(Task, StopFromInsideTheRunningTaskTakesEffectAtItsNextSuspension) {
    Loop loop;
    Task<> self;
    int steps = 0;
    auto body = [&]() -> Task<> {
        // This first suspension lets body() return and self be assigned before the body uses it.
        co_await NextFrame();
        ++steps;
        self.Stop(); // still running: must not be destroyed under its own feet
        ++steps;
        co_await NextFrame();
        ++steps;
    };
    self = body();
    loop.Frames(3);
    // The increment before Stop and the one after it both run; the await that follows ends the
    // task, so the third is never reached.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(self.IsCanceled());
}

// The reverse of the chain case: the shared task is held outside the waiter and must still be able
// to complete after the waiter is gone.
TEST(Task, StoppingAWaiterLeavesASharedTaskRunning) {
    Loop loop;
    TaskSource<> source;
    Task<> shared = source.task();
    auto body = [&]() -> Task<> { co_await shared; };
    auto waiter = body();
    waiter.Stop();
    EXPECT_TRUE(waiter.IsCanceled());
    EXPECT_FALSE(shared.IsCompleted());
    source.SetResult();
    EXPECT_TRUE(shared.IsCompletedSuccessfully());
}

// No Loop is declared, so the await throws. The error is kept in the task and does not escape from
// the call to body().
TEST(Task, AwaitingTheLoopWithoutALoopFaultsTheTask) {
    auto body = []() -> Task<> { co_await NextFrame(); };
    Task<> task = body();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Wait(), std::logic_error);
}

TEST(Task, AScheduleDestroyedWithParkedTasksStopsThem) {
    bool destroyed = false;
    auto body = [&]() -> Task<> {
        Flag flag{&destroyed};
        co_await Seconds(10);
    };
    // Declared outside the block so that the handle survives the scheduler and can be asked what
    // became of the task.
    Task<> task;
    {
        Loop loop;
        task = body();
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(task.IsCanceled());
}

} // namespace
} // namespace Quillon
