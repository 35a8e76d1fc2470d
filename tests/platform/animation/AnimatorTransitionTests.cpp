/*
 * Checks when an Animator moves between states: by parameter conditions, by exit time, through
 * any-state transitions and by a direct Play. The controllers are small JSON graphs, mostly
 * stepped by hand with Tick, so a test can place an update just before or on a threshold; one test
 * uses the frame loop instead to bring in the time scale. In these tests a single Tick takes at
 * most one transition, and a trigger stays set until a transition that tests it is taken or
 * ResetTrigger clears it.
 */
#include "AnimatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillon::AnimationTests {
namespace {

TEST(AnimatorTransitions, FollowConditionsOnEveryParameterKind) {
    using Set = std::function<void(Animator&, int)>;
    // parameter is a whole JSON object, while condition is only the tail of one, spliced in after
    // the parameter name below. taken says whether the second Tick should reach B.
    struct Case {
        const char* parameter;
        const char* condition;
        Set set;
        bool taken;
    };
    // The default must fail the condition, because the loop first requires a Tick that stays in A.
    // That is why the "less" rows start at 1 or 5, as 0 would already be below 0.5 or 2, and the
    // "notEquals" rows start at 2. Setting exactly 0.5 or 2 shows that "greater" is strict.
    const Case cases[] = {
        {R"({"name": "P", "type": "float"})", R"("mode": "greater", "threshold": 0.5)",
         [](Animator& a, int p) { a.SetFloat(p, 0.6f); }, true},
        {R"({"name": "P", "type": "float"})", R"("mode": "greater", "threshold": 0.5)",
         [](Animator& a, int p) { a.SetFloat(p, 0.5f); }, false},
        {R"({"name": "P", "type": "float", "default": 1})", R"("mode": "less", "threshold": 0.5)",
         [](Animator& a, int p) { a.SetFloat(p, 0.4f); }, true},
        {R"({"name": "P", "type": "float", "default": 1})", R"("mode": "less", "threshold": 0.5)",
         [](Animator&, int) {}, false},
        {R"({"name": "P", "type": "int"})", R"("mode": "greater", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, 3); }, true},
        {R"({"name": "P", "type": "int"})", R"("mode": "greater", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, 2); }, false},
        {R"({"name": "P", "type": "int", "default": 5})", R"("mode": "less", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, 1); }, true},
        {R"({"name": "P", "type": "int"})", R"("mode": "equals", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, 2); }, true},
        {R"({"name": "P", "type": "int"})", R"("mode": "equals", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, 3); }, false},
        {R"({"name": "P", "type": "int", "default": 2})", R"("mode": "notEquals", "threshold": 2)",
         [](Animator& a, int p) { a.SetInteger(p, -2); }, true},
        {R"({"name": "P", "type": "int", "default": 2})", R"("mode": "notEquals", "threshold": 2)",
         [](Animator&, int) {}, false},
        {R"({"name": "P", "type": "bool"})", R"("mode": "true")",
         [](Animator& a, int p) { a.SetBool(p, true); }, true},
        {R"({"name": "P", "type": "bool"})", R"("mode": "true")", [](Animator&, int) {}, false},
        {R"({"name": "P", "type": "bool", "default": true})", R"("mode": "false")",
         [](Animator& a, int p) { a.SetBool(p, false); }, true},
        {R"({"name": "P", "type": "bool", "default": true})", R"("mode": "false")", [](Animator&, int) {},
         false},
        {R"({"name": "P", "type": "trigger"})", R"("mode": "trigger")",
         [](Animator& a, int p) { a.SetTrigger(p); }, true},
        {R"({"name": "P", "type": "trigger"})", R"("mode": "trigger")",
         [](Animator& a, int p) {
             // Setting and resetting before the same Tick leaves nothing pending, so the
             // transition is not taken.
             a.SetTrigger(p);
             a.ResetTrigger(p);
         },
         false},
    };
    for (const Case& c : cases) {
        AnimatorWorld world(
            TwoStates(c.parameter, std::string(R"({"to": "B", "conditions": [{"parameter": "P", )") +
                                       c.condition + "}]}"));
        world.Tick();
        // ASSERT ends the whole test at the first row that leaves A too early; the later EXPECT
        // lets the remaining rows run.
        ASSERT_EQ(world.state(), "A") << c.parameter << " " << c.condition;
        c.set(*world.animator, Hash("P"));
        world.Tick();
        EXPECT_EQ(world.state(), c.taken ? "B" : "A") << c.parameter << " " << c.condition;
    }
}

TEST(AnimatorTransitions, TakeATransitionOnlyWhenAllItsConditionsHold) {
    AnimatorWorld world(
        R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Ready", "type": "bool"}],
        "entry": "A", "states": [
            {"name": "A", "transitions": [{"to": "B", "conditions": [
                {"parameter": "Go", "mode": "trigger"}, {"parameter": "Ready", "mode": "true"}]}]},
            {"name": "B"}]})");
    world.animator->SetTrigger(Hash("Go"));
    // Go holds but Ready is still false. Go must survive the refused check, because it is not set
    // again before the second Tick.
    world.Tick();
    EXPECT_EQ(world.state(), "A");
    EXPECT_TRUE(world.animator->GetBool(Hash("Go"))) << "an unused trigger stays set";
    world.animator->SetBool(Hash("Ready"), true);
    world.Tick();
    EXPECT_EQ(world.state(), "B");
}

TEST(AnimatorTransitions, ConsumeTheTriggersTheyTestAndOnlyThose) {
    AnimatorWorld world(
        R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Other", "type": "trigger"}],
        "entry": "A", "states": [
            {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
            {"name": "B", "transitions": [{"to": "C", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
            {"name": "C"}]})");
    world.animator->SetTrigger(Hash("Go"));
    world.animator->SetTrigger(Hash("Other"));
    // Both A to B and B to C wait for Go, so a trigger left set would carry the animator on to C
    // at the next Tick.
    world.Tick();
    EXPECT_EQ(world.state(), "B");
    EXPECT_FALSE(world.animator->GetBool(Hash("Go")));
    EXPECT_TRUE(world.animator->GetBool(Hash("Other")));
    world.Tick();
    EXPECT_EQ(world.state(), "B") << "one trigger takes one transition";
    world.animator->SetTrigger(Hash("Go"));
    world.Tick();
    EXPECT_EQ(world.state(), "C");
}

TEST(AnimatorTransitions, WaitForTheirExitTime) {
    AnimatorWorld world(R"({"parameters": [{"name": "Go", "type": "trigger"}], "entry": "A", "states": [
            {"name": "A", "length": 0.5, "transitions": [
                {"to": "B", "exitTime": 1, "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
            {"name": "B", "length": 2, "transitions": [{"to": "A", "exitTime": 0.5}]}]})");
    world.animator->SetTrigger(Hash("Go"));
    world.Tick(0.0f);
    // A lasts 0.5 s, so exit time 1 means 0.5 s. After 0.3 s the normalized time is 0.6 and Go
    // keeps waiting; another 0.2 s reaches 1 and takes it.
    world.Tick(0.3f);
    EXPECT_EQ(world.state(), "A");
    EXPECT_TRUE(world.animator->GetBool(Hash("Go"))) << "the trigger waits with the transition";
    world.Tick(0.2f);
    EXPECT_EQ(world.state(), "B");
    // B starts from 0, and the step that entered it does not count: 0.9 of 2 s is 0.45. Its exit
    // time 0.5 falls at 1 s, which the last 0.1 s reaches.
    world.Tick(0.9f);
    EXPECT_EQ(world.state(), "B");
    EXPECT_NEAR(world.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.45f, 1e-6f);
    world.Tick(0.1f);
    EXPECT_EQ(world.state(), "A") << "an exit time alone is enough";
}

TEST(AnimatorTransitions, CheckAnyStateTransitionsFirstAndNotIntoTheirOwnState) {
    AnimatorWorld world(
        R"({"parameters": [{"name": "Die", "type": "trigger"}, {"name": "Go", "type": "trigger"}],
        "entry": "A",
        "anyState": [{"to": "Dead", "conditions": [{"parameter": "Die", "mode": "trigger"}]}],
        "states": [
            {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
            {"name": "B"}, {"name": "Dead"}]})");
    world.animator->SetTrigger(Hash("Go"));
    world.animator->SetTrigger(Hash("Die"));
    // Both triggers have a transition ready. The any-state one wins, and Go stays set because its
    // own was not taken.
    world.Tick();
    EXPECT_EQ(world.state(), "Dead");
    EXPECT_TRUE(world.animator->GetBool(Hash("Go")));
    world.animator->SetTrigger(Hash("Die"));
    // Dead is already current, so the any-state transition to it is skipped and leaves Die set.
    // Without that rule Dead would be entered again whenever Die is set.
    world.Tick();
    EXPECT_EQ(world.state(), "Dead");
    EXPECT_TRUE(world.animator->GetBool(Hash("Die"))) << "no transition into its own state took it";
}

TEST(AnimatorTransitions, RunOnTheFrameClockScaledByTheTimeScale) {
    AnimatorWorld world(R"({"entry": "A", "states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "exitTime": 1}]}, {"name": "B"}]})");
    world.loop.timeScale(0.5);
    // At half speed a 1/60 s frame adds 1/120 s, so 119 frames end at 119/120 s, one step short of
    // the exit at 1 s.
    world.loop.RunFrames(119);
    EXPECT_EQ(world.state(), "A");
    EXPECT_NEAR(world.animator->GetCurrentAnimatorStateInfo().time, 119.0f / 120.0f, 1e-4f);
    world.loop.RunFrames(2);
    EXPECT_EQ(world.state(), "B");
    world.loop.timeScale(0.0);
    world.loop.RunFrames(10);
    EXPECT_EQ(world.animator->GetCurrentAnimatorStateInfo().time, 0.0f) << "no time passes at time scale 0";
}

TEST(AnimatorTransitions, PlayJumpsToAStateAtOnce) {
    AnimatorWorld world(R"({"entry": "A", "states": [{"name": "A"}, {"name": "B", "length": 2}]})");
    // The second argument is normalized: 0.25 of a 2 s state is 0.5 s. No Tick runs before the
    // checks, so the jump happens inside Play.
    world.animator->Play(Hash("B"), 0.25f);
    EXPECT_EQ(world.state(), "B");
    EXPECT_FLOAT_EQ(world.animator->GetCurrentAnimatorStateInfo().time, 0.5f);
    EXPECT_EQ(world.animator->currentStateHash(), Hash("B"));
}

} // namespace
} // namespace Quillon::AnimationTests
