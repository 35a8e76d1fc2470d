/*
 * Runs timers, the scheduler and the async helpers on a SceneLoop, which advances frame by frame
 * so the test decides how much time passes. Timer and AsyncHelper are reached through static calls
 * that need an instance in the scenes, so a test adds the component first; without one the call
 * throws. Scheduler is called on the component itself. Callbacks count or log their calls, and
 * checks on either side of the due time show when they ran.
 */
#include "SceneLoop.h"

#include "game/Common/Utilities/AsyncHelper.h"
#include "game/Common/Utilities/Scheduler.h"
#include "game/Common/Utilities/Timer.h"
#include "game/Common/Utilities/WaitForUpdate.h"
#include "platform/async/Awaitables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

TEST(Timer, AScaledCallWaitsForGameTimeAndNeverComesWhileTheTimeScaleIsZero) {
    SceneLoop loop;
    loop.scenes.CreateObject("Timer").AddComponent<Timer>();
    int calls = 0;
    auto task = Timer::InvokeDelayed(0.5f, [&] { ++calls; });
    loop.timeScale = 0;
    // No game time passes in these frames, so the wait must still be whole when the scale returns
    // to 1.
    loop.Frames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(task->isDone);
    loop.timeScale = 1;
    // The half second must end after the 29th and by the 31st frame, which fits a default frame of
    // a 60th of a second. The two-frame window leaves room for rounding.
    loop.Frames(29);
    EXPECT_EQ(calls, 0);
    loop.Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(task->isDone);
    // Abort tells whether it stopped something, so a finished task answers false.
    EXPECT_FALSE(task->Abort());
}

TEST(Timer, AnIndependentCallComesAfterTheRealDelayEvenWhilePaused) {
    SceneLoop loop;
    loop.scenes.CreateObject("Timer").AddComponent<Timer>();
    loop.timeScale = 0;
    int calls = 0;
    auto task = Timer::InvokeDelayed(
        0.25f, [&] { ++calls; }, /*timeScaleIndependent*/ true);
    // A quarter second is 15 frames of a 60th: 14 are too few, 16 enough. The scale stays zero, so
    // only real time can count here.
    loop.Frames(14);
    EXPECT_EQ(calls, 0);
    loop.Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(task->isDone);
}

TEST(Timer, AbortStopsAPendingCall) {
    SceneLoop loop;
    loop.scenes.CreateObject("Timer").AddComponent<Timer>();
    int calls = 0;
    auto task = Timer::InvokeDelayed(0.1f, [&] { ++calls; });
    EXPECT_TRUE(task->Abort());
    loop.Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Timer::Task().Abort()); // never started
}

TEST(Timer, WithoutATimerInTheScenesADelayedCallIsAnError) {
    SceneLoop loop;
    // The instance is static and could remain from an earlier test, so it is cleared explicitly.
    Timer::Instance(nullptr);
    EXPECT_THROW(Timer::InvokeDelayed(1.f, [] {}), std::logic_error);
}

TEST(Scheduler, RunsTasksAtTheFirstCheckAfterTheyAreDue) {
    SceneLoop loop;
    auto& scheduler = loop.scenes.CreateObject("Scheduler").AddComponent<Scheduler>();
    scheduler.period = 1.f;
    std::string log;
    scheduler.Invoke([&] { log += "now "; });
    scheduler.InvokeDelayed(1.2f, [&] { log += "later "; });
    auto repeating = scheduler.Schedule([&] { log += "tick "; }, 1.f);
    loop.Frame(0.25f); // the first check, when the behaviour starts
    // The repeating task has no initial delay. Its next due time counts from this check: 0.25 + 1
    // = 1.25.
    EXPECT_EQ(log, "now tick ");
    log.clear();
    // These frames end at 0.5, 0.75 and 1.0 s, less than one period after the check at 0.25, so no
    // check takes place.
    loop.Frames(3, 0.25f);
    EXPECT_EQ(log, "");
    loop.Frame(0.25f); // the check at 1.25 s; the repeating task, due exactly now, waits
    EXPECT_EQ(log, "later ");
    log.clear();
    loop.Frames(4, 0.25f); // the check at 2.25 s
    EXPECT_EQ(log, "tick ");
    EXPECT_TRUE(scheduler.RemoveTask(repeating));
    // With no tasks left the next stop is the largest float, a time that is never reached.
    EXPECT_EQ(scheduler.nextStop(), std::numeric_limits<float>::max());
    loop.Frames(20, 0.25f);
    // The log was not cleared after the last check, so the single "tick " means that nothing more
    // ran.
    EXPECT_EQ(log, "tick ");
}

TEST(Scheduler, AddingAndRemovingTasksKeepsTheNextStopAtTheEarliestDueTime) {
    SceneLoop loop;
    Scheduler& scheduler = loop.scenes.CreateObject("Scheduler").AddComponent<Scheduler>();
    auto late = scheduler.InvokeInTime(5.f, [] {});
    auto early = scheduler.InvokeInTime(2.f, [] {});
    EXPECT_FLOAT_EQ(scheduler.nextStop(), 2.f);
    EXPECT_TRUE(scheduler.RemoveTask(late));
    EXPECT_FLOAT_EQ(scheduler.nextStop(), 2.f);
    // Removing the earliest task must recompute the next stop; removing the later one above left
    // it at 2.
    EXPECT_TRUE(scheduler.RemoveTask(early));
    EXPECT_EQ(scheduler.nextStop(), std::numeric_limits<float>::max());
    EXPECT_FALSE(scheduler.RemoveTask(early));
    // A task due exactly now waits: only tasks strictly earlier than now run.
    bool ran = false;
    scheduler.InvokeInTime(3.f, [&] { ran = true; });
    // RunDue takes the time as an argument, so this part needs no frames.
    scheduler.RunDue(3.f);
    EXPECT_FALSE(ran);
    scheduler.RunDue(3.5f);
    EXPECT_TRUE(ran);
}

namespace {
// Completes after `frames` frames with `success`.
Task<> Step(int frames, bool success, std::function<void(bool)> done) {
    // The parameters are taken by value, so the coroutine keeps its own copy of `done` across the
    // waits. With zero frames it reports without waiting.
    for (int i = 0; i < frames; ++i) {
        co_await WaitForUpdate();
    }
    done(success);
}

Task<> Square(int value, std::function<void(int)> done) {
    // Waiting `value` frames makes smaller numbers finish first, which the completion order test
    // relies on.
    for (int i = 0; i < value; ++i) {
        co_await NextFrame();
    }
    done(value * value);
}
} // namespace

TEST(AsyncHelper, SeriesReportsSuccessOnceTheLastStepIsDone) {
    SceneLoop loop;
    loop.scenes.CreateObject("Async").AddComponent<AsyncHelper>();
    std::vector<bool> reports;
    AsyncHelper::Series(
        {[](auto done) { return Step(3, true, done); }, [](auto done) { return Step(1, true, done); }},
        [&](bool success) { reports.push_back(success); });
    // Two frames can finish the one-frame step but not the three-frame one, so nothing may be
    // reported yet. Seven in total cover both, even one after the other.
    loop.Frames(2);
    EXPECT_TRUE(reports.empty());
    loop.Frames(5);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST(AsyncHelper, SeriesReportsTheFirstFailureOnceAndIgnoresTheRest) {
    SceneLoop loop;
    loop.scenes.CreateObject("Async").AddComponent<AsyncHelper>();
    std::vector<bool> reports;
    AsyncHelper::Series({[](auto done) { return Step(1, false, done); },
                         [](auto done) { return Step(2, false, done); },
                         [](auto done) { return Step(3, true, done); }},
                        [&](bool success) { reports.push_back(success); });
    // Both the first and the second step fail, yet a single false may arrive, and the later
    // success must not add a true.
    loop.Frames(5);
    EXPECT_EQ(reports, std::vector<bool>{false});
    // With no steps there is nothing to wait for: success is reported within the call, before
    // another frame runs.
    AsyncHelper::Series({}, [&](bool success) { reports.push_back(success); });
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

TEST(AsyncHelper, ForEachHandsOverTheResultsInCompletionOrder) {
    SceneLoop loop;
    loop.scenes.CreateObject("Async").AddComponent<AsyncHelper>();
    std::vector<int> results;
    bool called = false;
    AsyncHelper::ForEach<int, int>({3, 1, 2}, &Square, [&](std::vector<int> squares) {
        results = std::move(squares);
        called = true;
    });
    // By now 1 and 2 may be done but 3 is not, so the callback has to wait for the whole set.
    loop.Frames(2);
    EXPECT_FALSE(called);
    loop.Frames(2);
    // In input order the squares would be 9, 1, 4.
    EXPECT_EQ(results, (std::vector<int>{1, 4, 9}));

    std::vector<int> defaults;
    // The default int is 0, so Square skips its waiting loop and reports 0.
    AsyncHelper::Series<int, int>({&Square, &Square},
                                  [&](std::vector<int> squares) { defaults = std::move(squares); });
    EXPECT_EQ(defaults, (std::vector<int>{0, 0})); // each ran with a default argument, at once
}

TEST(AsyncHelper, WithoutAnAsyncHelperInTheScenesSeriesIsAnError) {
    SceneLoop loop;
    AsyncHelper::Instance(nullptr);
    EXPECT_THROW(AsyncHelper::Series({[](auto done) { return Step(1, true, done); }}, [](bool) {}),
                 std::logic_error);
}
