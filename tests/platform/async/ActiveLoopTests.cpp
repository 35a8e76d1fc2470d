/*
 * Checks which scheduler counts as the active one as schedulers come and go. A scheduler becomes
 * active by being constructed and gives way when destroyed, and a Scope can put another one in
 * front for a while. Awaitables park in whichever is active when they are awaited, and calls that
 * need a loop throw when there is none.
 */
#include "platform/async/ActiveLoop.h"
#include "platform/async/Awaitables.h"
#include "platform/async/CoroutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Quillon {
namespace {

TEST(ActiveLoop, TheNewestLiveSchedulerIsActiveAndTheOneBeforeComesBackWhenItGoes) {
    CoroutineScheduler outer;
    EXPECT_EQ(ActiveLoop::scheduler(), &outer);
    {
        CoroutineScheduler inner;
        EXPECT_EQ(ActiveLoop::scheduler(), &inner);
    }
    EXPECT_EQ(ActiveLoop::scheduler(), &outer);
}

TEST(ActiveLoop, WhenTheOlderOfTwoGoesFirstTheNewerStaysActive) {
    // Held by pointer so that it can be destroyed before the newer one; plain locals would go in
    // reverse order.
    auto older = std::make_unique<CoroutineScheduler>();
    CoroutineScheduler newer;
    older.reset();
    EXPECT_EQ(ActiveLoop::scheduler(), &newer);
}

TEST(ActiveLoop, AScopeMakesAnotherSchedulerActiveAndAwaitablesParkThereUntilItEnds) {
    CoroutineScheduler chosen;
    CoroutineScheduler newest;
    Task<> waiting;
    {
        ActiveLoop::Scope scope(chosen);
        EXPECT_EQ(ActiveLoop::scheduler(), &chosen);
        // The task runs at once to its await, so it parks while the scope is in force. It stays in
        // chosen afterwards, and only running chosen finishes it.
        waiting = []() -> Task<> { co_await NextFrame(); }();
    }
    EXPECT_EQ(ActiveLoop::scheduler(), &newest);
    EXPECT_EQ(chosen.parkedCount(), 1u);
    EXPECT_EQ(newest.parkedCount(), 0u);
    chosen.BeginFrame(1, 0, 0, 0);
    chosen.RunRoutines();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST(ActiveLoop, WithNothingActiveTheRequiringCallsSayWhatIsMissing) {
    // Precondition for the rest: no scheduler from another test may still be alive.
    ASSERT_EQ(ActiveLoop::scheduler(), nullptr);
    EXPECT_EQ(ActiveLoop::application(), nullptr);
    EXPECT_EQ(ActiveLoop::scenes(), nullptr);
    try {
        ActiveLoop::RequireScheduler("NextFrame");
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "NextFrame: no loop is running to resume the task");
    }
    EXPECT_THROW(ActiveLoop::RequireApplication(), std::logic_error);
    EXPECT_THROW(ActiveLoop::RequireScenes(), std::logic_error);
    EXPECT_THROW(ClockNow(Clock::Scaled, "Timer"), std::logic_error);
}

} // namespace
} // namespace Quillon
