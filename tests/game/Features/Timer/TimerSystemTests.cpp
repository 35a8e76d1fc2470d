/*
 * Drives the timer service and TimerSystem on a simulated clock and checks when callbacks run.
 * Timers are set through the service, which returns the game entity holding the due time, time
 * mode and callback; the clocks are then refreshed and the system executed. That order matters,
 * because a pass judges due times by the clocks as last refreshed. Some tests hook the pass to the
 * fixed step, others call it by hand where the exact moment counts. Results are read from what the
 * callbacks recorded and from the number of timer entities left.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerService.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/di/DiContainer.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Fresh contexts, the simulated clock (60 frames and 50 fixed steps per second) and the timer
// service and system as the container makes them.
class TimerSystemTest : public ::testing::Test {
protected:
    // The contexts and the frame timer are bound before the installer runs and the service is
    // resolved, so both are there to be handed out. The system is already built as a member and
    // only gets its injected dependencies here.
    void SetUp() override {
        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.Install<TimerInstaller>();
        timers = &container.Resolve<TimerService>();
        container.Inject(system);
    }

    // The loop's fixed pass: refresh the clocks, then run the system.
    void RunTimersOnEveryFixedStep() {
        // The hook keeps this fixture's pointer, and the step count read inside a callback is that
        // of the step which has just run.
        world.app().AddHook(LoopPhase::AfterFixedUpdate, "TimerSystem", [this] {
            frameTimer.Update();
            system.Execute();
        });
    }

    // A pass after every rendered frame, whether or not a fixed step ran: how the system behaves
    // on its own, also while the time scale is 0.
    void RunFramesWithAPassEach(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.RunFrame();
            frameTimer.Update();
            system.Execute();
        }
    }

    // Counts entities that still carry a timer, so it shows that a fired or cancelled timer is
    // really gone, not merely silent.
    int TimerCount() { return contexts.game->GetGroup(GameMatcher::Timer()).count(); }

    // The order of these members matters: the frame timer is built from the world's application
    // and the system from the contexts, so each must come after what it uses.
    Testing::SceneTestWorld world;
    Contexts contexts;
    FrameTimer frameTimer{world.app()};
    DiContainer container;
    TimerSystem system{contexts};
    TimerService* timers = nullptr;
};

TEST_F(TimerSystemTest, ATimerFiresOnTheFirstFixedStepWhoseTimeIsStrictlyPastItsDueTime) {
    // Fixed steps run at scaled times 0.02, 0.04, 0.06, ...
    struct Case {
        float delay;
        long expectedStep;
    };
    // A delay equal to a step's time misses that step: 0.02 is not past 0.02, so it fires at 0.04,
    // which is step 2. Likewise 0.04 waits for 0.06 (step 3) and 0.1 for 0.12 (step 6).
    const std::vector<Case> cases = {{0.0f, 1}, {0.01f, 1}, {0.02f, 2}, {0.04f, 3}, {0.05f, 3}, {0.1f, 6}};
    std::vector<long> firedAt(cases.size(), 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value because the callbacks run after this loop has ended; the
        // vectors outlive them and can be taken by reference.
        timers->SetTimer(cases[i].delay, [&, i] {
            EXPECT_EQ(firedAt[i], 0) << "fired twice";
            firedAt[i] = world.app().fixedStepCount();
        });
    }
    RunTimersOnEveryFixedStep();
    // The last timer is due on step 6, so two further steps would show one firing twice.
    world.RunFixedSteps(8);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(firedAt[i], cases[i].expectedStep) << "delay " << cases[i].delay;
    }
    EXPECT_EQ(TimerCount(), 0);
}

TEST_F(TimerSystemTest, ATimerMadeDuringAPassWaitsForTheNextPassEvenWhenAlreadyDue) {
    std::vector<long> fired;
    timers->SetTimer(0.0f, [&] {
        fired.push_back(world.app().fixedStepCount());
        // The due time lies a second in the past, yet the expected steps are 1 and 2: being made
        // during the pass is what holds the timer back.
        timers->SetTimer(-1.0f, [&] { fired.push_back(world.app().fixedStepCount()); });
    });
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(3);
    EXPECT_EQ(fired, (std::vector<long>{1, 2}));
}

TEST_F(TimerSystemTest, EachTimeModeIsDueOnItsOwnClock) {
    // A long frame (clamped for the game clocks) at half speed pulls the three clocks apart.
    world.app().timeScale(0.5f);
    world.app().RunFrame(0.5);
    frameTimer.Update();
    // Fatal checks: if two clocks read the same, the due times below could not tell which one was
    // used.
    ASSERT_LT(frameTimer.ScaledTime(), frameTimer.UnscaledTime());
    ASSERT_LT(frameTimer.UnscaledTime(), frameTimer.SimulationTime());

    struct Case {
        GameEntity* timer;
        TimeMode mode;
        float now;
    };
    auto noop = [] {};
    // Each clock is read while the table is built, with no frame or refresh after the timer was
    // set, so due time minus reading is the plain one-second delay.
    const std::vector<Case> cases = {
        {timers->SetTimer(1.0f, noop), TimeMode::Scaled, timers->Time()},
        {timers->SetTimer(1.0f, TimeMode::Unscaled, noop), TimeMode::Unscaled, timers->UnscaledTime()},
        {timers->SetUnscaledTimer(1.0f, noop), TimeMode::Unscaled, timers->UnscaledTime()},
        {timers->SetSimulationTimer(1.0f, noop), TimeMode::Simulation, timers->SimulationTime()},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.timer->hasTimer());
        EXPECT_EQ(c.timer->timer().timeMode, c.mode);
        EXPECT_FLOAT_EQ(c.timer->timer().dueTime, c.now + 1.0f) << static_cast<int>(c.mode);
    }
    EXPECT_FLOAT_EQ(timers->Time(), frameTimer.ScaledTime());
    EXPECT_FLOAT_EQ(timers->SimulationTime(), frameTimer.SimulationTime());
}

TEST_F(TimerSystemTest, AScaledTimerSetWhilePausedWaitsForTheUnpauseWhileUnscaledAndSimulationTimersFire) {
    world.app().timeScale(0.0f);
    // One frame passes first, so the clocks are refreshed under the new scale before the timers
    // take their due times from them.
    RunFramesWithAPassEach(1);
    std::vector<TimeMode> fired;
    timers->SetTimer(0.1f, [&] { fired.push_back(TimeMode::Scaled); });
    timers->SetUnscaledTimer(0.1f, [&] { fired.push_back(TimeMode::Unscaled); });
    timers->SetSimulationTimer(0.1f, [&] { fired.push_back(TimeMode::Simulation); });

    RunFramesWithAPassEach(60); // a second with the game time stopped
    EXPECT_EQ(fired, (std::vector<TimeMode>{TimeMode::Unscaled, TimeMode::Simulation}));
    EXPECT_EQ(TimerCount(), 1);

    world.app().timeScale(1.0f);
    RunFramesWithAPassEach(5); // 0.083 s of game time
    EXPECT_EQ(fired.size(), 2u);
    // The step from five frames to seven skips the sixth, where 6/60 s lands on the 0.1 s delay
    // and rounding would decide the result.
    RunFramesWithAPassEach(2); // 0.117 s
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired.back(), TimeMode::Scaled);
    EXPECT_EQ(TimerCount(), 0);
}

TEST_F(TimerSystemTest, DestroyingATimersEntityCancelsIt) {
    int fired = 0;
    GameEntity* cancelled = timers->SetTimer(0.0f, [&] { ++fired; });
    // Adds ten where the cancelled timer would add one, so the total of 10 proves both that this
    // one fired once and that the other did not.
    timers->SetTimer(0.0f, [&] { fired += 10; });
    cancelled->Destroy();
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(2);
    EXPECT_EQ(fired, 10);
}

TEST_F(TimerSystemTest, ATimerCancelledByAnEarlierCallbackOfThePassDoesNotFire) {
    // The cancelling callback also makes a new timer, which must not take the cancelled one's place.
    std::vector<int> fired;
    // Declared ahead of the callback that captures it by reference and assigned further down; the
    // callback reads it only when a pass runs, by which time it is set.
    GameEntity* later = nullptr;
    timers->SetTimer(0.0f, [&] {
        fired.push_back(1);
        later->Destroy();
        timers->SetTimer(0.0f, [&] { fired.push_back(3); });
    });
    later = timers->SetTimer(0.0f, [&] { fired.push_back(2); });
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(1);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    world.RunFixedSteps(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST_F(TimerSystemTest, ResettingTheGameContextCancelsEveryPendingTimer) {
    int fired = 0;
    timers->SetTimer(0.0f, [&] { ++fired; });
    timers->SetUnscaledTimer(0.0f, [&] { ++fired; });
    // The reset comes before the first pass, so both timers are still pending, one on each of two
    // clocks.
    contexts.game->Reset();
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerSystemTest, AThrowingCallbackEndsThePassAndItsTimerFiresAgainNextPass) {
    int throwingCalls = 0;
    int laterCalls = 0;
    timers->SetTimer(0.0f, [&] {
        if (++throwingCalls == 1) {
            throw std::runtime_error("boom");
        }
    });
    timers->SetTimer(0.0f, [&] { ++laterCalls; });
    // A frame moves the time past zero, which a zero delay needs. The pass is then called directly
    // so that the exception reaches the check below.
    world.RunFrame();
    frameTimer.Update();

    EXPECT_THROW(system.Execute(), std::runtime_error);
    EXPECT_EQ(throwingCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(TimerCount(), 2);

    // Runs without refreshing the clocks: the timer that threw is still due, and the one behind it
    // gets its turn at last.
    system.Execute();
    EXPECT_EQ(throwingCalls, 2);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(TimerCount(), 0);
}

TEST_F(TimerSystemTest, TimersDueTogetherFireInCreationOrderWhateverTheirDueTimesAndClocks) {
    // Made in this order; due in the opposite order and on different clocks.
    std::vector<int> fired;
    timers->SetTimer(0.05f, [&] { fired.push_back(0); });
    timers->SetUnscaledTimer(0.03f, [&] { fired.push_back(1); });
    timers->SetSimulationTimer(0.02f, [&] { fired.push_back(2); });
    timers->SetTimer(0.01f, [&] { fired.push_back(3); });
    timers->SetTimer(0.2f, [&] { fired.push_back(4); });
    // At 0.1 s the delays of 0.05, 0.03, 0.02 and 0.01 have all passed, while 0.2 has not and
    // leaves one timer behind.
    world.app().RunFrame(0.1); // one pass sees the first four due at once
    frameTimer.Update();
    system.Execute();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(TimerCount(), 1);
}

TEST_F(TimerSystemTest, ATimerReplacedWithALaterDueTimeFiresOnlyAtTheLaterTime) {
    struct Case {
        const char* what;
        float newDelay;
        long expectedStep;
    };
    for (const Case& c : {Case{"later", 0.1f, 6}, Case{"earlier", 0.0f, 1}, Case{"same", 0.04f, 3}}) {
        SCOPED_TRACE(c.what);
        // The cases share one world whose step count keeps growing, so expected steps are counted
        // from here.
        const long start = world.app().fixedStepCount();
        std::vector<long> fired;
        GameEntity* timer = timers->SetTimer(0.04f, [&] { fired.push_back(world.app().fixedStepCount()); });
        // The new due time replaces the old one and the callback is carried over. With 0.1 in
        // place of 0.04 the timer must stay silent on step 3 and fire once, on step 6.
        timer->ReplaceTimer(timers->Time() + c.newDelay, TimeMode::Scaled, timer->timer().callback);
        for (int step = 0; step < 8; ++step) {
            world.RunFixedSteps(1);
            frameTimer.Update();
            system.Execute();
        }
        EXPECT_EQ(fired, (std::vector<long>{start + c.expectedStep}));
    }
}

TEST_F(TimerSystemTest, ATimerACallbackMakesDueFiresInTheSamePassOnlyIfTheWalkHasNotPassedIt) {
    // As a walk over the group in creation order: `later` (made after the firing timer) is reached
    // in this pass, `earlier` (made before it) was passed over and fires on the next pass, and a
    // timer made by the callback waits too.
    std::vector<std::string> fired;
    // Ten seconds is far beyond the two steps run here, so this timer can fire only because the
    // callback moves its due time.
    GameEntity* earlier = timers->SetTimer(10.0f, [&] { fired.push_back("earlier"); });
    GameEntity* later = nullptr;
    timers->SetTimer(0.0f, [&] {
        fired.push_back("first");
        for (GameEntity* timer : {earlier, later}) {
            timer->ReplaceTimer(timers->Time() - 1.0f, TimeMode::Scaled, timer->timer().callback);
        }
        timers->SetTimer(-1.0f, [&] { fired.push_back("made"); });
    });
    later = timers->SetTimer(10.0f, [&] { fired.push_back("later"); });
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "later"}));
    world.RunFixedSteps(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "later", "earlier", "made"}));
    EXPECT_EQ(TimerCount(), 0);
}

TEST_F(TimerSystemTest, ATimerWithANotANumberDueTimeNeverFiresAndBlocksNoOther) {
    int fired = 0;
    // Any comparison with not-a-number is false, so the time is never past this due time. Such a
    // value can also upset an ordering by due time, hence the ordinary timer set after it, which
    // must still fire once.
    GameEntity* never = timers->SetTimer(std::nanf(""), [&] { fired += 100; });
    timers->SetTimer(0.0f, [&] { ++fired; });
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(never->isEnabled() && never->hasTimer());
}

TEST_F(TimerSystemTest, AnUnknownTimeModeIsRefusedBeforeAnyTimerIsMade) {
    // The exception alone would not show that nothing was left behind; the count of zero does.
    EXPECT_THROW(timers->SetTimer(1.0f, static_cast<TimeMode>(7), [] {}), std::invalid_argument);
    EXPECT_EQ(TimerCount(), 0);
}

TEST_F(TimerSystemTest, CancelledTimersDoNotPileUpInTheQueue) {
    // Long timers cancelled in bulk, as a level reset does, again and again.
    for (int round = 0; round < 20; ++round) {
        // Twenty rounds of 500 make 10,000 cancelled timers, none of them near its due time, so
        // waiting for them to come due would never clear them.
        for (int i = 0; i < 500; ++i) {
            timers->SetTimer(1000.0f, [] {});
        }
        contexts.game->Reset();
    }
    int fired = 0;
    timers->SetTimer(0.0f, [&] { ++fired; });
    // Read before any pass has run, so the queue must stay small through setting and cancelling
    // alone.
    EXPECT_LT(system.queue().entryCount(), 200u);
    RunTimersOnEveryFixedStep();
    world.RunFixedSteps(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerSystemTest, ASystemMadeAfterTimersWereSetStillFiresThem) {
    int fired = 0;
    timers->SetTimer(0.0f, [&] { ++fired; });
    // Shares the contexts with the fixture's own system, which is not executed here, so this one
    // must find the waiting timer by itself.
    TimerSystem late{contexts};
    container.Inject(late);
    world.RunFrame();
    frameTimer.Update();
    late.Execute();
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace Quillon
