/*
 * Pins down when, and in what order, behaviours receive their callbacks. A test loads a small
 * scene from JSON or builds an object in code, runs frames through the fixture's SceneLoop, then
 * compares the shared Journal, where Recorder components write lines of the form label:event.
 * Clearing the Journal between steps limits a check to what came after. Where counts matter more
 * than order, Counter and Thrower are read instead.
 */
#include "TestBehaviours.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon::SceneTests {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // The journal is one static vector for the whole process while world is new for each test, so
    // lines left by an earlier test would otherwise break the first comparison.
    void SetUp() override { Journal().clear(); }
    Testing::SceneLoop world;
};

TEST_F(Lifecycle, AwakeAndOnEnableAtLoadThenStartBeforeTheFirstUpdate) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "b"}]}
    ]})");
    // Awake and OnEnable come as a pair per behaviour, not as two passes over the scene.
    EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    Journal().clear();
    world.RunFrame(); // 1/60 s: no fixed step owed yet
    // From here on the order is by pass: both Starts, then both Updates, then both LateUpdates.
    EXPECT_EQ(Journal(),
              (Lines{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(Lifecycle, StartAlsoComesBeforeTheFirstFixedUpdate) {
    world.LoadScene("Test",
                    R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]}]})");
    Journal().clear();
    world.RunFrame(0.05); // owes two fixed steps
    // Start runs once, ahead of both fixed steps, and the fixed steps come before Update.
    EXPECT_EQ(Journal(), (Lines{"a:Start", "a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

// EarlyRecorder is registered with executionOrder -1000, so B goes first at load and again at
// Start although A is listed first. With recordFrames false the journal holds no Update lines,
// even though a frame ran.
TEST_F(Lifecycle, ExecutionOrderComesBeforeSceneOrder) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a", "recordFrames": false}]},
        {"name": "B", "components": [{"type": "EarlyRecorder", "label": "early", "recordFrames": false}]}
    ]})");
    world.RunFrame();
    EXPECT_EQ(Journal(),
              (Lines{"early:Awake", "early:OnEnable", "a:Awake", "a:OnEnable", "early:Start", "a:Start"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDisabledBehavioursAreNotUpdated) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Off", "active": false, "components": [{"type": "Recorder", "label": "off"}],
         "children": [{"name": "Child", "components": [{"type": "Recorder", "label": "child"}]}]},
        {"name": "Disabled", "components": [{"type": "Recorder", "label": "disabled", "enabled": false}]}
    ]})");
    // A disabled behaviour still wakes; it is not enabled, started or updated.
    EXPECT_EQ(Journal(), (Lines{"disabled:Awake"}));
    world.RunFrames(2);
    EXPECT_EQ(Journal(), (Lines{"disabled:Awake"}));

    Journal().clear();
    // Activation wakes the subtree inside the call, parent before child, without waiting for a
    // frame.
    world.Find("Off").SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"off:Awake", "off:OnEnable", "child:Awake", "child:OnEnable"}));
    world.Get<Recorder>("Disabled").enabled(true);
    // Drops the lines written by activating and enabling, so that only the frame's own lines are
    // compared.
    Journal().clear();
    world.RunFrame();
    // The behaviour that was disabled at load gets its Start only now, in the same pass as the two
    // that were inactive.
    EXPECT_EQ(JournalWithout({"FixedUpdate", "LateUpdate"}),
              (Lines{"off:Start", "child:Start", "disabled:Start", "off:Update", "child:Update",
                     "disabled:Update"}));
}

TEST_F(Lifecycle, DeactivatingRunsOnDisableAndReactivatingRunsOnEnableOnly) {
    world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}],
        "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]}]})");
    world.RunFrame();
    Journal().clear();
    SceneObject& a = world.Find("A");
    a.SetActive(false);
    // B keeps its own flag and is inactive only through its parent.
    EXPECT_FALSE(world.Find("A/B").activeInHierarchy());
    EXPECT_TRUE(world.Find("A/B").activeSelf());
    // A frame while inactive must add nothing: the list below has one Update per behaviour, from
    // the later frame, and no second Awake or Start.
    world.RunFrame();
    a.SetActive(true);
    world.RunFrame();
    EXPECT_EQ(JournalWithout({"FixedUpdate", "LateUpdate"}),
              (Lines{"a:OnDisable", "b:OnDisable", "a:OnEnable", "b:OnEnable", "a:Update", "b:Update"}));
}

// Destroying A takes its child B along, and both OnDisable lines come before either OnDestroy.
TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}],
        "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]}]})");
    world.RunFrame();
    SceneObject& a = world.Find("A");
    // ref turns false once the object is gone; the plain reference a is not used after the frame
    // that removes it.
    Ref<SceneObject> ref(a);
    Journal().clear();
    world.scenes().Destroy(a);
    EXPECT_TRUE(ref); // still there until the end of the frame
    EXPECT_TRUE(a.isDestroyed());
    world.RunFrame();
    EXPECT_FALSE(ref);
    // A pending destroy is not updated any more; OnDisable precedes OnDestroy.
    EXPECT_EQ(Journal(), (Lines{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_EQ(world.scenes().GetSceneByName("Test")->rootCount(), 0u);
}

TEST_F(Lifecycle, DestroyingABehaviourLeavesItsObject) {
    world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [
        {"type": "Recorder", "label": "a"}, {"type": "Counter"}]}]})");
    world.RunFrame();
    Journal().clear();
    Destroy(world.Get<Recorder>("A"));
    world.RunFrame();
    EXPECT_EQ(Journal(), (Lines{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(world.Find("A").GetComponent<Recorder>(), nullptr);
    // One update before the destroy and one in the frame that removes the Recorder: 2 shows that
    // the neighbouring component lost no frame.
    EXPECT_EQ(world.Get<Counter>("A").updates, 2);
}

// Without an Awake there is nothing to pair an OnDisable or OnDestroy with, so the journal stays
// empty.
TEST_F(Lifecycle, NeverActivatedBehavioursGetNoOnDestroy) {
    world.LoadScene("Test", R"({"objects": [{"name": "Off", "active": false,
        "components": [{"type": "Recorder", "label": "off"}]}]})");
    Destroy(world.Find("Off"));
    world.RunFrame();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Lifecycle, AComponentAddedToALiveObjectWakesAtOnce) {
    world.EmptyScene();
    SceneObject& object = SceneObject::Create("Made");
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.label = "late-label"; // set after Awake: Awake already wrote with the empty label
    EXPECT_EQ(Journal(), (Lines{":Awake", ":OnEnable"}));
    EXPECT_EQ(recorder.typeName(), "Recorder");
    EXPECT_EQ(recorder.ToString(), "Made (Recorder)");
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedWithItsBehaviourAndTheLoopGoesOn) {
    world.LoadScene("Test", R"({"objects": [{"name": "Broken", "children": [{"name": "Part",
        "components": [{"type": "Thrower"}, {"type": "Counter"}]}]}]})");
    world.RunFrames(3);
    // Both counts equal the frames run: the throw neither ends the later Updates of Thrower nor
    // skips Counter on the same object.
    EXPECT_EQ(world.Get<Thrower>("Broken/Part").updates, 3);
    EXPECT_EQ(world.Get<Counter>("Broken/Part").updates, 3);
    const auto errors = world.log().errors();
    // Stops the test on a wrong count, because errors[0] below needs an entry.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Update of Thrower on \"Broken/Part\" failed: update broke");
}

// The notices arrive inside the Notify calls, since no frame runs in this test.
TEST_F(Lifecycle, PauseFocusAndQuitNoticesReachActiveBehaviours) {
    world.LoadScene("Test", R"({"objects": [{"name": "A", "components": [
        {"type": "Recorder", "label": "a", "recordFrames": false}]}]})");
    Journal().clear();
    world.scenes().NotifyApplicationFocus(false);
    world.scenes().NotifyApplicationPause(true);
    world.Find("A").SetActive(false);
    world.scenes().NotifyApplicationPause(false); // inactive: not told
    world.Find("A").SetActive(true);
    world.scenes().NotifyApplicationQuit();
    EXPECT_EQ(Journal(), (Lines{"a:Blur", "a:Pause", "a:OnDisable", "a:OnEnable", "a:Quit"}));
}

TEST_F(Lifecycle, PassesAQuietBehaviourIgnoresStillReachEveryBehaviourThatUsesThem) {
    // Counter updates and fixed-updates but has no LateUpdate; MessageReceiver has no pass at all.
    world.LoadScene("Test", R"({"objects": [
        {"name": "A", "components": [{"type": "MessageReceiver"}, {"type": "Counter"}]}
    ]})");
    SceneObject& a = world.Find("A");
    Counter& first = *a.GetComponent<Counter>();
    world.RunFrames(30);
    EXPECT_EQ(first.updates, 30);
    const int fixedSteps = first.fixedUpdates;
    EXPECT_GT(fixedSteps, 0);

    // A copy made after the passes learned who is quiet, and a parked copy woken later.
    SceneObject& copy = world.scenes().Instantiate(a);
    SceneObject& parked = world.scenes().Instantiate(a);
    // Deactivated before its first frame, so its count must stay at 0 until it is woken.
    parked.SetActive(false);
    world.RunFrames(30);
    EXPECT_EQ(first.updates, 60);
    // The copy counts from zero: 30 for its own frames, not 60 with those of the object it was
    // copied from.
    EXPECT_EQ(copy.GetComponent<Counter>()->updates, 30);
    EXPECT_EQ(parked.GetComponent<Counter>()->updates, 0);
    parked.SetActive(true);
    world.RunFrames(30);
    EXPECT_EQ(parked.GetComponent<Counter>()->updates, 30) << "it starts when woken";
    EXPECT_EQ(first.updates, 90);
    EXPECT_GT(first.fixedUpdates, fixedSteps);
}

} // namespace
} // namespace Quillon::SceneTests
