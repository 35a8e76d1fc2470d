/*
 * Drives a scheduler by hand, without an application, and checks when awaiting code resumes. The
 * fixture's Frame() moves the clocks, begins the frame and runs the three resume points in the
 * loop's order, noting each in a shared event list. Test coroutines start at once, park at their
 * first await and continue from inside those passes. Stopping, throwing conditions and waits that
 * are already over are covered as well.
 */
#include "platform/async/Awaitables.h"
#include "platform/async/CoroutineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// One frame as the loop runs it: fixed steps, routines, end of frame; clocks set per frame.
class CoroutineSchedulerTest : public ::testing::Test {
protected:
    // BeginFrame comes first, so that the passes see the new frame number and times. The real
    // clock moves 1/60 s whatever the arguments say; only the scaled and unscaled ones follow
    // them.
    void Frame(int fixedSteps = 1, double scaledDeltaTime = 1.0 / 60, double unscaledDeltaTime = 1.0 / 60) {
        ++frame;
        scaled += scaledDeltaTime;
        unscaled += unscaledDeltaTime;
        real += 1.0 / 60;
        scheduler.BeginFrame(frame, scaled, unscaled, real);
        for (int i = 0; i < fixedSteps; ++i) {
            events.push_back("fixed");
            scheduler.RunFixedStep();
        }
        events.push_back("routines");
        scheduler.RunRoutines();
        events.push_back("end");
        scheduler.RunEndOfFrame();
    }

    CoroutineScheduler scheduler;
    std::int64_t frame = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    std::vector<std::string> events;
};

// The body parks for NextFrame before any frame runs. Frame 1 resumes it in the routines pass,
// after the fixed step has gone by, so NextFixedStep waits for frame 2, whose end then finishes
// the task.
TEST_F(CoroutineSchedulerTest, EachAwaitableResumesAtItsPointOfTheFrame) {
    auto body = [&]() -> Task<> {
        co_await NextFrame();
        events.push_back("after NextFrame");
        co_await NextFixedStep();
        events.push_back("after NextFixedStep");
        co_await EndOfFrame();
        events.push_back("after EndOfFrame");
    };
    Task<> task = body();
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(events,
              (std::vector<std::string>{"fixed", "routines", "after NextFrame", "end", "fixed",
                                        "after NextFixedStep", "routines", "end", "after EndOfFrame"}));
}

// The body awaits NextFrame again while the routines pass is still running. If that pass also
// picked up newly parked entries, it would never end; three frames must give exactly three
// resumes.
TEST_F(CoroutineSchedulerTest, NextFrameAwaitedInsideARoutinesPassWaitsAWholeFrame) {
    int resumes = 0;
    auto body = [&]() -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    };
    Task<> task = body();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(resumes, 3);
    task.Stop();
}

// Half a second at 1/128 s a frame takes 64 frames on the scaled clock, and at 1/64 s it takes 32
// on the other two.
TEST_F(CoroutineSchedulerTest, SecondsWaitOnTheirOwnClock) {
    struct Case {
        Clock clock;
        int expectedFrame;
    };
    // Scaled time runs at half speed (binary fractions keep the sums exact).
    for (auto [clock, expectedFrame] :
         {Case{Clock::Scaled, 64}, Case{Clock::Unscaled, 32}, Case{Clock::Real, 32}}) {
        // Newer than the fixture's scheduler, so Seconds parks here. Its clocks are set to zero
        // before the body starts, because the wait is measured from the time at the await.
        CoroutineScheduler local;
        frame = 0;
        scaled = unscaled = real = 0;
        local.BeginFrame(0, 0, 0, 0);
        std::int64_t resumedAt = -1;
        auto body = [&]() -> Task<> {
            co_await Seconds(0.5f, clock);
            resumedAt = frame;
        };
        Task<> task = body();
        // The limit of 100 frames turns a wait that never ends into a failed comparison with -1
        // instead of a hang.
        for (int i = 0; i < 100 && resumedAt < 0; ++i) {
            ++frame;
            scaled += 1.0 / 128;
            unscaled += 1.0 / 64;
            real += 1.0 / 64;
            local.BeginFrame(frame, scaled, unscaled, real);
            local.RunRoutines();
        }
        EXPECT_EQ(resumedAt, expectedFrame) << "clock " << static_cast<int>(clock);
    }
}

// A zero wait still suspends, unlike a WaitUntil whose condition already holds.
TEST_F(CoroutineSchedulerTest, ZeroSecondsStillWaitsForTheNextFrame) {
    bool resumed = false;
    auto body = [&]() -> Task<> {
        co_await Seconds(0);
        resumed = true;
    };
    Task<> task = body();
    EXPECT_FALSE(resumed);
    Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(CoroutineSchedulerTest, WaitUntilGoesOnWhenItsConditionHolds) {
    int counter = 0;
    bool passed = false;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] { return counter >= 2; });
        passed = true;
    };
    Task<> task = body();
    Frame();
    EXPECT_FALSE(passed);
    // Changing the value resumes nothing by itself; the condition is tested again in the next
    // frame's pass.
    counter = 2;
    Frame();
    EXPECT_TRUE(passed);

    // Already true: no suspension at all.
    bool immediate = false;
    auto quick = [&]() -> Task<> {
        co_await WaitUntil([] { return true; });
        immediate = true;
    };
    Task<> quickTask = quick();
    EXPECT_TRUE(immediate);
}

TEST_F(CoroutineSchedulerTest, AThrowingConditionIsRethrownAtTheAwait) {
    // False at first, so that the check made at the await passes quietly and the task really
    // parks. The exception then comes from a check inside Frame(), which must hand it to the
    // awaiting body and not let it escape.
    bool armed = false;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&]() -> bool {
            if (armed) {
                throw std::runtime_error("bad condition");
            }
            return false;
        });
    };
    Task<> task = body();
    Frame();
    armed = true;
    Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Wait(), std::runtime_error);
}

TEST_F(CoroutineSchedulerTest, StoppedTasksLeaveNothingParked) {
    auto body = [&]() -> Task<> { co_await WaitUntil([] { return false; }); };
    Task<> task = body();
    EXPECT_EQ(scheduler.parkedCount(), 1u);
    task.Stop();
    EXPECT_EQ(scheduler.parkedCount(), 0u);
    // Runs a pass after the stop, to show that the scheduler no longer reaches for the destroyed
    // coroutine.
    Frame();
}

} // namespace
} // namespace Quillon
