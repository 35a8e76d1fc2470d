/*
 * Checks the application's frame loop from outside: the order of phases and hooks, the number of
 * fixed steps a frame owes, how the clocks move apart, and who hears pause, focus and quit. Probe
 * components append to one shared list of strings, which the tests compare with the expected
 * sequence. The Loop fixture empties that list and opens an empty scene before a test body runs;
 * the last test sits outside the fixture and does both itself. Time moves only when a test runs
 * frames, so the expected counts can be worked out exactly.
 */
#include "platform/app/Application.h"
#include "platform/app/Time.h"
#include "platform/async/Awaitables.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace AppTests {

// The probes are added by type, with no constructor argument to hand them a list, so they write to
// this one. It lives as long as the process, so a test that compares it has to clear it first.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes each pass it sees, with the clock values the pass reads.
class PhaseProbe : public Behaviour {
public:
    void FixedUpdate() override { Events().push_back("FixedUpdate"); }
    void Update() override { Events().push_back("Update"); }
    void LateUpdate() override { Events().push_back("LateUpdate"); }
};

// Keeps its results in its own fields, not in Events(), so that a test can read the count of one
// component in one world.
class FixedCounter : public Behaviour {
public:
    int steps = 0;
    std::vector<float> deltaTimes;
    void FixedUpdate() override {
        ++steps;
        // Read inside the step on purpose: TheFixedStepIsASetting relies on the value seen here
        // being the fixed step and not the frame's delta.
        deltaTimes.push_back(Time::deltaTime());
    }
};

} // namespace AppTests

using namespace AppTests;

QUILLON_REFLECT(PhaseProbe)
QUILLON_REFLECT(FixedCounter)

namespace {

class Loop : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left behind, since the list outlives the fixture.
        Events().clear();
        world.EmptyScene();
    }
    Testing::SceneTestWorld world;
};

TEST_F(Loop, RunsThePhasesOfAFrameInOrder) {
    Application& app = world.app();
    for (LoopPhase phase : {LoopPhase::Input, LoopPhase::BeforeFixedUpdate, LoopPhase::AfterFixedUpdate,
                            LoopPhase::BeforeUpdate, LoopPhase::AfterUpdate, LoopPhase::Tweens,
                            LoopPhase::AfterLateUpdate, LoopPhase::EndOfFrame, LoopPhase::Draw}) {
        // The hook writes its own phase name, so the hooks and the probe's passes land in one list
        // and their relative order shows.
        app.AddHook(phase, ToString(phase), [phase] { Events().push_back(ToString(phase)); });
    }
    SceneObject::Create("Probe").AddComponent<PhaseProbe>();
    // Runs at once up to NextFrame, so nothing is recorded before the first frame. In that frame
    // it writes "routines", then "EndOfFrame awaiter", and parks again for a frame that is not run
    // here.
    auto routine = [&]() -> Task<> {
        for (;;) {
            co_await NextFrame();
            Events().push_back("routines");
            co_await EndOfFrame();
            Events().push_back("EndOfFrame awaiter");
        }
    };
    Task<> task = routine();
    app.RunFrame(0.02); // exactly one fixed step
    EXPECT_EQ(Events(), (std::vector<std::string>{"Input", "BeforeFixedUpdate", "FixedUpdate",
                                                  "AfterFixedUpdate", "BeforeUpdate", "Update", "AfterUpdate",
                                                  "routines", "Tweens", "LateUpdate", "AfterLateUpdate",
                                                  "EndOfFrame", "EndOfFrame awaiter", "Draw"}));
    // The routine loops forever, so it has to be stopped; it would not complete by itself.
    task.Stop();
}

TEST_F(Loop, HooksRunByOrderThenByAddition) {
    Application& app = world.app();
    app.AddHook(LoopPhase::AfterUpdate, "b", [] { Events().push_back("b"); });
    // Removed again before the first frame, so "gone" must not appear, and its removal must leave
    // the order of "b" and "c" as it was.
    const auto removed = app.AddHook(LoopPhase::AfterUpdate, "gone", [] { Events().push_back("gone"); });
    app.AddHook(LoopPhase::AfterUpdate, "c", [] { Events().push_back("c"); });
    // Added last but with order -1, which puts it ahead of the hooks that were added without an
    // order.
    app.AddHook(
        LoopPhase::AfterUpdate, "a", [] { Events().push_back("a"); }, -1);
    app.RemoveHook(removed);
    app.RunFrame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"a", "b", "c"}));
}

// One second of real frames gives timeScale / 0.02 steps: 0.5 / 0.02 = 25 and 2 / 0.02 = 100. The
// counts are compared exactly, so rounding in the summed frame times must not lose the last step.
TEST_F(Loop, OwesFixedStepsByTheScaledClock) {
    struct Case {
        float timeScale;
        int expectedSteps;
    };
    // 60 frames of 1/60 s with a 0.02 s step.
    for (auto [timeScale, expectedSteps] : {Case{0, 0}, Case{0.5f, 25}, Case{1, 50}, Case{2, 100}}) {
        // A fresh world per case starts the step count and the clocks at zero. SceneObject::Create
        // names no world, so the case relies on this newer one being in charge while the fixture's
        // still exists.
        Testing::SceneTestWorld local;
        local.EmptyScene();
        auto& counter = SceneObject::Create("Counter").AddComponent<FixedCounter>();
        local.app().timeScale(timeScale);
        local.RunFrames(60);
        EXPECT_EQ(counter.steps, expectedSteps) << "time scale " << timeScale;
        EXPECT_EQ(local.app().fixedStepCount(), expectedSteps);
        EXPECT_NEAR(local.app().unscaledTime(), 1.0, 1e-9);
        EXPECT_NEAR(local.app().time(), timeScale, 1e-6);
    }
}

// One second at 0.05 s a step is 20 steps. A step of zero is refused with an exception, as no
// number of such steps would use up a frame.
TEST_F(Loop, TheFixedStepIsASetting) {
    auto& counter = SceneObject::Create("Counter").AddComponent<FixedCounter>();
    world.app().fixedDeltaTime(0.05f);
    world.RunFrames(60);
    EXPECT_EQ(counter.steps, 20);
    EXPECT_EQ(counter.deltaTimes.front(), 0.05f); // deltaTime inside a fixed step is the step
    EXPECT_THROW(world.app().fixedDeltaTime(0), std::invalid_argument);
}

// The frame's delta is cut to 1/3 s before steps are counted: 0.3333 / 0.02 = 16.7, so 16 whole
// steps run instead of 250. Only the realtime clock keeps the full 5 seconds; unscaled time takes
// the cut value.
TEST_F(Loop, ALongFrameOwesAtMostTheMaximumDelta) {
    auto& counter = SceneObject::Create("Counter").AddComponent<FixedCounter>();
    world.app().RunFrame(5.0);    // a stall
    EXPECT_EQ(counter.steps, 16); // 1/3 s of game time
    EXPECT_NEAR(world.app().realtimeSinceStartup(), 5.0, 1e-9);
    EXPECT_NEAR(world.app().unscaledTime(), 1.0 / 3.0, 1e-6);
}

// 60 s at 60 frames a second is 3600 frames, and 60 / 0.02 is 3000 steps, so RunFor must not jump
// over the time in one go.
TEST_F(Loop, AMinuteOfHeadlessPlayIsSimulatedFrameByFrame) {
    auto& counter = SceneObject::Create("Counter").AddComponent<FixedCounter>();
    world.RunFor(60.0);
    EXPECT_EQ(world.app().frameCount(), 3600);
    EXPECT_EQ(counter.steps, 3000);
}

// The exception stays inside the loop: RunFrames returns normally, the hook remains registered,
// and the two frames log one line each with phase, hook name and message.
TEST_F(Loop, AFailingHookIsLoggedByNameAndRunsAgainNextFrame) {
    int calls = 0;
    world.app().AddHook(LoopPhase::AfterUpdate, "NavigationTick", [&] {
        ++calls;
        throw std::runtime_error("no navmesh");
    });
    world.RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(world.log().errors(),
              (std::vector<std::string>{"AfterUpdate hook \"NavigationTick\" failed: no navmesh",
                                        "AfterUpdate hook \"NavigationTick\" failed: no navmesh"}));
}

// Run returns the number of frames it ran. Quit comes in the middle of the third, which still
// counts, and the cap of 100 is not reached.
TEST_F(Loop, QuitEndsTheRunAfterTheCurrentFrame) {
    int frames = 0;
    world.app().AddHook(LoopPhase::BeforeUpdate, "quit on 3", [&] {
        if (++frames == 3) {
            world.app().Quit();
        }
    });
    EXPECT_EQ(world.app().Run(100), 3);
    EXPECT_TRUE(world.app().isQuitting());
}

class RecordingListener : public ApplicationListener {
public:
    std::vector<std::string> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

TEST_F(Loop, ListenersHearPauseFocusAndQuit) {
    RecordingListener listener;
    world.app().AddListener(listener);
    world.app().NotifyFocus(false);
    world.app().NotifyPause(true);
    world.app().NotifyPause(false);
    world.app().NotifyFocus(true);
    world.app().Shutdown();
    // The second call must add no further "quit" to the notices.
    world.app().Shutdown(); // once only
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

// 30 frames of 1/60 s are 0.5 s on the unscaled and real clocks, while the scaled clock adds exact
// zeros and can be compared without a tolerance. Zero is a valid scale; a negative one throws.
TEST_F(Loop, ClocksSeparateScaledUnscaledAndRealTime) {
    world.app().timeScale(0);
    world.RunFrames(30);
    EXPECT_EQ(world.app().time(), 0.0);
    EXPECT_NEAR(world.app().unscaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(world.app().realtimeSinceStartup(), 0.5, 1e-9);
    EXPECT_EQ(world.app().deltaTime(), 0.0f);
    EXPECT_NEAR(world.app().unscaledDeltaTime(), 1.0 / 60, 1e-7);
    EXPECT_THROW(world.app().timeScale(-1), std::invalid_argument);
}

} // namespace
} // namespace Quillon

namespace Quillon::AppTests {

// Takes the notices as a component, without being added as a listener. OnDestroy is recorded too,
// to show where unloading falls relative to quit.
class NoticeProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { Events().push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Events().push_back("quit"); }
    void OnDestroy() override { Events().push_back("destroyed"); }
};

namespace {

TEST(Application, TellsBehavioursOfPauseOnceAndOfQuitBeforeUnloadingTheScenes) {
    Events().clear();
    Testing::SceneTestWorld world;
    world.EmptyScene();
    SceneObject::Create("Probe").AddComponent<NoticeProbe>();
    world.app().NotifyPause(true);
    // Repeats the state already set, so it must not produce a second "pause".
    world.app().NotifyPause(true);
    world.app().NotifyPause(false);
    world.app().Shutdown();
    // "quit" before "destroyed" means that a behaviour still has its scene around it when it
    // handles the quit.
    EXPECT_EQ(Events(), (std::vector<std::string>{"pause", "resume", "quit", "destroyed"}));
    EXPECT_EQ(world.scenes().sceneCount(), 0);
}

} // namespace
} // namespace Quillon::AppTests
