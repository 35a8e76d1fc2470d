/*
 * Checks how coroutines started on a behaviour run and end. Ticker supplies an endless routine and
 * a failing one; StartRoutine ties them to the behaviour, and running frames on world resumes
 * them. The tests then stop the routine, deactivate or destroy its object, or let it throw, and
 * read the result from the returned Task, the counters in Ticker and the log.
 */
#include "TestBehaviours.h"
#include "platform/async/Awaitables.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon::SceneTests {
namespace {

// Counts frames in a routine until stopped.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    bool cleanedUp = false;

    // Lives in the coroutine frame of an endless loop, so its destructor runs only when that frame
    // is torn down. It writes through owner, which must therefore outlive the routine.
    struct Guard {
        Ticker* owner;
        ~Guard() { owner->cleanedUp = true; }
    };

    Task<> Tick() {
        Guard guard{this};
        for (;;) {
            // Waiting before counting means the call itself adds no tick: three frames give
            // exactly 3.
            co_await NextFrame();
            ++ticks;
        }
    }

    Task<> FailLater() {
        // Moves the throw into a later frame, away from the StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        world.EmptyScene();
        object = &SceneObject::Create("Host");
        ticker = &object->AddComponent<Ticker>();
    }
    Testing::SceneLoop world;
    SceneObject* object = nullptr;
    Ticker* ticker = nullptr;
};

TEST_F(Routines, RunOncePerFrameUntilStopped) {
    Task<> routine = ticker->StartRoutine(ticker->Tick());
    world.RunFrames(3);
    EXPECT_EQ(ticker->ticks, 3);
    ticker->StopRoutine(routine);
    EXPECT_TRUE(routine.IsCanceled());
    EXPECT_TRUE(ticker->cleanedUp);
    world.RunFrames(2);
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(Routines, StopWhenTheObjectIsDeactivatedNotWhenTheBehaviourIsDisabled) {
    Task<> routine = ticker->StartRoutine(ticker->Tick());
    ticker->enabled(false);
    world.RunFrames(2);
    EXPECT_EQ(ticker->ticks, 2);

    object->SetActive(false);
    // Cancelled within SetActive, before another frame; reactivating below does not revive the
    // routine, so ticks stays at 2.
    EXPECT_TRUE(routine.IsCanceled());
    EXPECT_TRUE(ticker->cleanedUp);
    object->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_EQ(ticker->routineCount(), 0u);
}

TEST_F(Routines, StopWhenAParentIsDeactivated) {
    SceneObject& parent = SceneObject::Create("Parent");
    object->transform().SetParent(&parent.transform());
    Task<> routine = ticker->StartRoutine(ticker->Tick());
    parent.SetActive(false);
    EXPECT_TRUE(routine.IsCanceled());
}

TEST_F(Routines, StopWhenTheObjectIsDestroyed) {
    Task<> routine = ticker->StartRoutine(ticker->Tick());
    Destroy(*object);
    world.RunFrame();
    EXPECT_TRUE(routine.IsCanceled());
    EXPECT_EQ(world.scheduler().parkedCount(), 0u);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    EXPECT_THROW(ticker->StartRoutine(ticker->Tick()), std::logic_error);
    // Guard exists only if Tick ran up to its first await, so this also shows that the refused
    // routine was torn down.
    EXPECT_TRUE(ticker->cleanedUp);
}

TEST_F(Routines, AFailingRoutineIsLoggedWithItsOwner) {
    Task<> routine = ticker->StartRoutine(ticker->FailLater());
    world.RunFrame();
    EXPECT_TRUE(routine.IsFaulted());
    EXPECT_EQ(world.log().errors(),
              std::vector<std::string>{"Routine of Ticker on \"Host\" failed: routine broke"});
}

TEST_F(Routines, TheFaultHookCanBeReplaced) {
    std::vector<std::string> faults;
    world.scenes().SetRoutineFaultHandler([&](Behaviour& owner, std::exception_ptr error) {
        faults.push_back(owner.ToString() + ": " + DescribeException(error));
    });
    // The returned Task is dropped, yet the routine still runs and its fault is reported.
    ticker->StartRoutine(ticker->FailLater());
    world.RunFrame();
    EXPECT_EQ(faults, std::vector<std::string>{"Host (Ticker): routine broke"});
    EXPECT_TRUE(world.log().errors().empty());
}

TEST_F(Routines, SecondsFollowTheTimeScale) {
    int done = 0;
    // The coroutine uses the captures of this closure after suspending, so the closure needs a
    // name that lives until the waits end.
    auto wait = [&](Clock clock) -> Task<> {
        co_await Seconds(1.0f, clock);
        ++done;
    };
    world.timeScale(0.5);
    Task<> scaled = ticker->StartRoutine(wait(Clock::Scaled));
    Task<> unscaled = ticker->StartRoutine(wait(Clock::Unscaled));
    // At scale 0.5 this is 1.01 s unscaled but only 0.505 s scaled; the second run brings the
    // scaled clock to about 1.005 s.
    world.RunFor(1.01);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    world.RunFor(1.0);
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace Quillon::SceneTests
