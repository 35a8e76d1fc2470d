/*
 * Checks the component that plays one tween described in scene data. The tests load scene JSON and
 * run a loop frame so that the behaviour starts. They then move tween time by hand with
 * AdvanceTweens and read the result from the object's transform or from the component. Loop frames
 * and tween time are separate here, so RunFrame alone moves no animation. The tweens live in the
 * manager behind Tween::manager(), which is not part of the SceneLoop a test creates.
 */
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

// The game's tweens advance once per frame after the behaviours; SceneLoop has no tween pass.
void AdvanceTweens(int frames, float scaled, float unscaled) {
    for (int i = 0; i < frames; ++i) {
        Tween::manager().Update(scaled, unscaled);
    }
}
// Gives both clocks the same step, so the result does not depend on which clock the animation
// follows.
void AdvanceTweens(int frames, float deltaTime) {
    AdvanceTweens(frames, deltaTime, deltaTime);
}

// A one-second linear scale from 1 to 3 on x; the rest of the scene file fills in `extra`.
std::string PulseScene(const std::string& extra, const std::string& objectExtra = "") {
    // Both extras are pasted directly after a finished JSON value, so a non-empty one must begin
    // with a comma. `objectExtra` adds keys to the object, `extra` to the component.
    return R"({"objects": [{"name": "Pulse")" + objectExtra + R"(, "components": [
        {"type": "TweenAnimation", "property": "LocalScale", "from": [1, 1, 1, 0], "to": [3, 1, 1, 0],
         "duration": 1, "ease": "Linear")" +
           extra + "}]}]}";
}

// Only x differs between the two ends, so it alone shows where the tween is: 1 + 2 * progress, for
// example 2.0 half way.
float ScaleX(SceneLoop& world) {
    return world.Find("Pulse").transform().localScale().x;
}

TEST(TweenAnimation, AutoplayStartsOnTheFirstFrameAndTheFinishedTweenStaysForReplay) {
    SceneLoop world;
    world.LoadScene("Level", PulseScene(""));
    auto& pulse = world.Get<TweenAnimation>("Pulse");
    int completions = 0;
    pulse.onComplete().AddListener([&] { ++completions; });
    EXPECT_FALSE(pulse.tween().IsActive()) << "made when the behaviour starts";

    // The tween is made in this frame but not moved, so the five steps below count from zero: 0.5
    // s gives 1 + 2 * 0.5 = 2.
    world.RunFrame();
    ASSERT_TRUE(pulse.IsPlaying());
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f);
    EXPECT_NEAR(pulse.Progress(), 0.5f, 1e-4f);

    // About 0.5 s is left and these steps bring 0.6 s. The surplus must neither push the scale
    // past 3 nor complete the tween a second time.
    AdvanceTweens(6, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_FLOAT_EQ(pulse.Progress(), 1.0f);
    ASSERT_TRUE(pulse.tween().IsActive()) << "kept after completion";

    // This needs the finished tween to be still alive, hence the ASSERT before it. The start value
    // is written by the call itself, with no update in between.
    pulse.Restart();
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f) << "back at the start value at once";
    AdvanceTweens(10, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 3.0f);
    EXPECT_EQ(completions, 2);
}

TEST(TweenAnimation, ControlCallsMoveTheAnimationBothWays) {
    SceneLoop world;
    world.LoadScene("Level", PulseScene(R"(, "autoplay": false, "delay": 0.5)"));
    auto& pulse = world.Get<TweenAnimation>("Pulse");
    world.RunFrame();
    AdvanceTweens(10, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f) << "waits for Play without autoplay";
    EXPECT_FALSE(pulse.IsPlaying());

    pulse.Play();
    // Five steps use up the 0.5 s delay exactly. The next five are the first to count towards the
    // scale and bring it half way.
    AdvanceTweens(5, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f) << "still in its delay";
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f);

    pulse.Pause();
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f);

    // Continues from the paused position, with the paused time not made up: 0.5 s less 0.2 s
    // leaves 0.3 s, and 1 + 2 * 0.3 = 1.6.
    pulse.PlayBackwards();
    AdvanceTweens(2, 0.1f);
    EXPECT_NEAR(ScaleX(world), 1.6f, 1e-4f);
    AdvanceTweens(10, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f);
    EXPECT_FALSE(pulse.IsPlaying()) << "stops at the start";

    pulse.PlayForward();
    AdvanceTweens(3, 0.1f);
    EXPECT_NEAR(ScaleX(world), 1.6f, 1e-4f) << "forward again, no second delay";

    // Jumps from 0.3 s to the end without an update.
    pulse.Complete();
    EXPECT_FLOAT_EQ(ScaleX(world), 3.0f);
    EXPECT_FLOAT_EQ(pulse.Progress(), 1.0f);

    // Writes the start value at once as Restart does, but leaves the tween stopped.
    pulse.Rewind();
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f);
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_FLOAT_EQ(pulse.Progress(), 0.0f);

    // Without the delay, 0.5 s is already half way. With it, the scale would still be 1.
    pulse.Restart(false);
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f) << "restart without the delay";
}

TEST(TweenAnimation, TheClockFollowsIgnoreTimeScale) {
    // Pairs a JSON setting with the x scale expected after 0.5 s of unscaled time and no scaled
    // time: 2 if the animation follows the unscaled clock, 1 if it stands still.
    struct Case {
        const char* setting;
        float expectedWhilePaused;
    };
    for (const Case& c :
         {Case{R"(, "ignoreTimeScale": true)", 2.0f}, Case{R"(, "ignoreTimeScale": false)", 1.0f}}) {
        SceneLoop world;
        world.LoadScene("Level", PulseScene(c.setting));
        world.RunFrame();
        AdvanceTweens(5, 0.0f, 0.1f); // the game is paused: scaled time stands still
        EXPECT_NEAR(ScaleX(world), c.expectedWhilePaused, 1e-4f) << c.setting;
    }
}

TEST(TweenAnimation, EndlessYoyoLoopsSwingBackAndRestartLoopsJumpBack) {
    {
        SceneLoop world;
        world.LoadScene("Level", PulseScene(R"(, "loops": -1, "loopType": "Yoyo")"));
        auto& pulse = world.Get<TweenAnimation>("Pulse");
        world.RunFrame();
        // One second up and half a second back: 3 - 2 * 0.5 = 2.
        AdvanceTweens(15, 0.1f);
        EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f) << "halfway back down";
        AdvanceTweens(100, 0.1f);
        EXPECT_TRUE(pulse.IsPlaying()) << "for ever";
        // A loop without end has no final position to jump to, so the call must leave the tween
        // running.
        pulse.Complete();
        EXPECT_TRUE(pulse.IsPlaying()) << "an endless loop cannot be completed";
    }
    {
        SceneLoop world;
        world.LoadScene("Level", PulseScene(R"(, "loops": 2, "loopType": "Restart")"));
        auto& pulse = world.Get<TweenAnimation>("Pulse");
        world.RunFrame();
        // Progress is measured in the current loop: 1.5 s is 0.5 of the second loop, not 0.75 of
        // the whole run.
        AdvanceTweens(15, 0.1f);
        EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f) << "second loop, from the start again";
        EXPECT_NEAR(pulse.Progress(), 0.5f, 1e-4f) << "within the loop";
        AdvanceTweens(6, 0.1f);
        EXPECT_FLOAT_EQ(ScaleX(world), 3.0f);
        EXPECT_FALSE(pulse.IsPlaying());
    }
}

TEST(TweenAnimation, TheIdReachesItThroughTheManager) {
    SceneLoop world;
    world.LoadScene("Level", PulseScene(R"(, "autoplay": false, "id": "pulse")"));
    world.RunFrame();
    // The return value counts the tweens reached, so 1 also proves that the component made its
    // tween and passed on the id although autoplay is off.
    EXPECT_EQ(Tween::manager().RestartById("pulse"), 1);
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f);
}

TEST(TweenAnimation, DesignerActionsCallItsMethodsByName) {
    SceneLoop world;
    world.LoadScene("Level", PulseScene(R"(, "autoplay": false)"));
    auto& pulse = world.Get<TweenAnimation>("Pulse");
    world.RunFrame();
    // Action lists name their methods as strings, so a method that is not registered under its
    // name here could not be called from a scene.
    const TypeInfo* type = TypeRegistry::instance().Find(typeid(TweenAnimation));
    ASSERT_NE(type, nullptr);
    for (const char* name :
         {"Play", "Pause", "Restart", "PlayForward", "PlayBackwards", "Rewind", "Complete"}) {
        EXPECT_NE(type->FindMethod(name), nullptr) << name;
    }

    ActionList actions;
    actions.calls.push_back({Ref<Behaviour>(&pulse), "Complete"});
    actions.Invoke();
    EXPECT_FLOAT_EQ(ScaleX(world), 3.0f);
    // Reuses the same entry with another name, so the method must follow the current string and
    // not the one used in the first Invoke.
    actions.calls[0].method = "Restart";
    actions.Invoke();
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f);
}

TEST(TweenAnimation, AScenesCompleteListRunsWhenTheAnimationEnds) {
    SceneLoop world;
    // Pulse finds its target by object id and component type. Other does not autoplay, so only the
    // completion call can set it moving.
    world.LoadScene("Level", R"({"objects": [
        {"name": "Other", "id": "other", "components": [
            {"type": "TweenAnimation", "property": "LocalPosition", "from": [0, 0, 0, 0], "to": [0, 5, 0, 0],
             "duration": 1, "ease": "Linear", "autoplay": false}]},
        {"name": "Pulse", "components": [
            {"type": "TweenAnimation", "property": "LocalScale", "from": [1, 1, 1, 0], "to": [3, 1, 1, 0],
             "duration": 0.5, "onComplete": {"calls": [
                 {"target": {"ref": "other", "component": "TweenAnimation"}, "method": "Play"}]}}]}]})");
    world.RunFrame();
    // These steps last exactly as long as Pulse. The five after them take Other through half of
    // its second: 5 * 0.5 = 2.5.
    AdvanceTweens(5, 0.1f);
    Transform& other = world.Find("Other").transform();
    EXPECT_FLOAT_EQ(other.localPosition().y, 0.0f) << "called at the end, moving from the next update";
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(other.localPosition().y, 2.5f, 1e-4f);
}

TEST(TweenAnimation, ACallBeforeTheStartMakesTheTweenAndDecidesWhetherItPlays) {
    SceneLoop world;
    // The inactive object keeps the behaviour from starting, so the Pause below reaches it before
    // it has made a tween.
    world.LoadScene("Level", PulseScene("", R"(, "active": false)"));
    auto& pulse = world.Get<TweenAnimation>("Pulse");
    pulse.Pause();
    ASSERT_TRUE(pulse.tween().IsActive()) << "made by the first call";
    world.Find("Pulse").SetActive(true);
    // The behaviour starts here and finds a tween that already exists and is paused. It must keep
    // that state.
    world.RunFrame();
    AdvanceTweens(5, 0.1f);
    EXPECT_FLOAT_EQ(ScaleX(world), 1.0f) << "the pause stands: autoplay does not override it";

    pulse.Restart();
    AdvanceTweens(5, 0.1f);
    EXPECT_NEAR(ScaleX(world), 2.0f, 1e-4f);
}

TEST(TweenAnimation, DestroyingTheBehaviourKillsItsTween) {
    SceneLoop world;
    // The manager is shared, so the final count is compared with this one and not with zero.
    const int before = Tween::manager().activeCount();
    // Endless loops rule out a natural end, so an inactive handle later can only mean that the
    // tween was killed.
    world.LoadScene("Level", PulseScene(R"(, "loops": -1)"));
    auto& pulse = world.Get<TweenAnimation>("Pulse");
    world.RunFrame();
    // A copy of the handle, because `pulse` must not be used once its object is destroyed.
    const Tween tween = pulse.tween();
    ASSERT_TRUE(tween.IsActive());
    world.scenes().Destroy(world.Find("Pulse"));
    world.RunFrame();
    EXPECT_FALSE(tween.IsActive());
    AdvanceTweens(3, 0.1f); // nothing writes to the freed transform
    EXPECT_EQ(Tween::manager().activeCount(), before);
}

TEST(TweenAnimation, ATargetWithoutThePropertyIsReportedOnceAndDoesNothing) {
    SceneLoop world;
    // A plain object has no canvas group or graphic to fade.
    world.LoadScene("Level", R"({"objects": [{"name": "Plain", "components": [
        {"type": "TweenAnimation", "property": "Alpha", "from": [0, 0, 0, 0], "to": [1, 0, 0, 0]}]}]})");
    auto& fade = world.Get<TweenAnimation>("Plain");
    world.RunFrame();
    // The start and both of these calls meet the missing property, yet the log must hold a single
    // error, naming the property and the object.
    fade.Play();
    fade.Restart();
    AdvanceTweens(3, 0.1f);
    EXPECT_FALSE(fade.IsPlaying());
    EXPECT_FLOAT_EQ(fade.Progress(), 0.0f);
    const auto errors = world.log().errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Alpha"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Plain"), std::string::npos) << errors[0];
}

} // namespace
