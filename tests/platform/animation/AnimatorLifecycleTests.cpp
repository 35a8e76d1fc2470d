/*
 * Checks how an Animator resets when it or its object is switched off, in what order state
 * behaviours and listeners run, and how bad parameter calls are reported. A test builds an
 * AnimatorWorld from a JSON controller, changes parameters, advances time through Tick or the
 * scene loop, then reads the state, the parameters or the journal. The journal is one list shared
 * by the whole process, so a test that compares it clears it first, after adding its listeners and
 * before the updates it measures.
 */
#include "AnimatorTestSupport.h"

#include <gtest/gtest.h>

namespace Quillon::AnimationTests {
namespace {

// Flag, Speed and Count have defaults other than false and zero, so a reset that merely zeroed
// them would show. B sinks its target by 2 and has no transitions, so only a reset can leave it,
// and the restored pose is visible.
const char* const kPooledBody = R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Other", "type": "trigger"},
                   {"name": "Flag", "type": "bool", "default": true}, {"name": "Speed", "type": "float", "default": 1.5},
                   {"name": "Count", "type": "int", "default": 3}],
    "entry": "A", "states": [
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
        {"name": "B", "motion": {"type": "sink", "depth": 2}}]})";

TEST(AnimatorReset, DeactivationReturnsToTheEntryStateWithDefaultsAndNoTriggers) {
    AnimatorWorld world(kPooledBody);
    world.animator->SetTrigger(Hash("Go"));
    world.Tick();
    ASSERT_EQ(world.state(), "B");
    // The first Go was used up by the move to B. B has no transitions, so these two triggers are
    // still pending when the body goes inactive.
    world.animator->SetTrigger(Hash("Other"));
    world.animator->SetTrigger(Hash("Go"));
    world.animator->SetBool(Hash("Flag"), false);
    world.animator->SetFloat(Hash("Speed"), 9.0f);
    world.animator->SetInteger(Hash("Count"), 7);

    world.body->SetActive(false);

    // No Tick runs between the deactivation and these checks, so the reset has to happen inside
    // SetActive rather than at the next update.
    EXPECT_EQ(world.state(), "A");
    EXPECT_EQ(world.animator->GetCurrentAnimatorStateInfo().time, 0.0f);
    EXPECT_FALSE(world.animator->GetBool(Hash("Go")));
    EXPECT_FALSE(world.animator->GetBool(Hash("Other")));
    EXPECT_TRUE(world.animator->GetBool(Hash("Flag")));
    EXPECT_EQ(world.animator->GetFloat(Hash("Speed")), 1.5f);
    EXPECT_EQ(world.animator->GetInteger(Hash("Count")), 3);
    EXPECT_EQ(world.body->transform().localPosition(), glm::vec3(0.0f)) << "back in its rest pose";

    world.body->SetActive(true);
    // Had the pending Go survived, this Tick would have moved A to B.
    world.Tick();
    EXPECT_EQ(world.state(), "A") << "a trigger set before the deactivation does not carry over";
}

TEST(AnimatorReset, DisablingTheAnimatorResetsItToo) {
    AnimatorWorld world(kPooledBody);
    world.animator->SetTrigger(Hash("Go"));
    world.Tick();
    ASSERT_EQ(world.state(), "B");
    // Only the component is switched off while its object stays active, and the state must be back
    // at A when the call returns.
    world.animator->enabled(false);
    EXPECT_EQ(world.state(), "A");
    world.animator->enabled(true);
    world.loop.RunFrames(3);
    EXPECT_EQ(world.state(), "A");
}

TEST(AnimatorReset, EntersTheEntryStateAgainAtTheFirstUpdateAfterReactivation) {
    AnimatorWorld world(R"({"entry": "A", "states": [{"name": "A"}]})");
    HookListener hooks;
    world.animator->AddStateEnterListener(Hash("A"), &hooks, &HookListener::Entered);
    Journal().clear();
    world.loop.RunFrames(2);
    world.body->SetActive(false);
    world.body->SetActive(true);
    // The two frames above gave one entry, since the second only updates A. The reset goes back to
    // A without telling listeners; the next frame reports the new entry.
    EXPECT_EQ(Journal(), std::vector<std::string>{"hook enter A"}) << "not yet: the update enters";
    world.loop.RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook enter A", "hook enter A"}));
}

TEST(AnimatorHooks, RunStateBehavioursThenListenersOnEnterUpdateAndExit) {
    AnimatorWorld world(R"({"parameters": [{"name": "Go", "type": "trigger"}], "entry": "A", "states": [
        {"name": "A", "behaviours": [{"type": "JournalState", "label": "a1"}, {"type": "JournalState", "label": "a2"}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
        {"name": "B", "behaviours": [{"type": "JournalState", "label": "b"}]}]})");
    HookListener hooks;
    for (const char* state : {"A", "B"}) {
        world.animator->AddStateEnterListener(Hash(state), &hooks, &HookListener::Entered);
        world.animator->AddStateExitListener(Hash(state), &hooks, &HookListener::Left);
    }
    Journal().clear();
    // The first Tick both enters and updates A. In the second, A is left without another update,
    // and B is entered and updated within the same Tick. The listeners subscribe to enter and exit
    // only, so updates show no hook lines.
    world.Tick();
    world.animator->SetTrigger(Hash("Go"));
    world.Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "a1 enter A",
                             "a2 enter A",
                             "hook enter A",
                             "a1 update A",
                             "a2 update A", // first
                             "a1 exit A",
                             "a2 exit A",
                             "hook exit A",
                             "b enter B",
                             "hook enter B",
                             "b update B",
                         }));
}

TEST(AnimatorHooks, RemovedListenersAreNotCalledAndUnknownStatesAreRefused) {
    AnimatorWorld world(R"({"entry": "A", "states": [{"name": "A"}]})");
    HookListener hooks;
    world.animator->AddStateEnterListener(Hash("A"), &hooks, &HookListener::Entered);
    EXPECT_TRUE(world.animator->RemoveStateEnterListener(Hash("A"), &hooks, &HookListener::Entered));
    EXPECT_FALSE(world.animator->RemoveStateEnterListener(Hash("A"), &hooks, &HookListener::Entered));
    Journal().clear();
    world.Tick();
    EXPECT_TRUE(Journal().empty());
    // The call passes only a hash, yet the message must quote the name, so the name has to be
    // recoverable from the hash. EXPECT_THROW alone would not compare the text.
    try {
        world.animator->AddStateEnterListener(Hash("Nowhere"), &hooks, &HookListener::Entered);
        FAIL() << "a listener for a missing state was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), R"(Animator on "Body": controller "Test" has no state "Nowhere")");
    }
}

TEST(AnimatorHooks, EveryAnimatorMakesItsOwnStateBehavioursWithTheDesignerFields) {
    const auto controller = Controller(R"({"entry": "A", "states": [
        {"name": "A", "behaviours": [{"type": "JournalState", "label": "first"}]}]})");
    // Empty JSON makes AnimatorWorld skip its own controller, which lets both animators share this
    // single one.
    AnimatorWorld one("");
    AnimatorWorld two("");
    one.animator->controller(controller);
    two.animator->controller(controller);
    auto& a = one.animator->GetStateBehaviours(Hash("A"));
    auto& b = two.animator->GetStateBehaviours(Hash("A"));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NE(a[0].get(), b[0].get());
    auto* state = dynamic_cast<JournalState*>(a[0].get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->label, "first");
    // No Tick has run, so the instance is created, given its label and enabled once before any
    // update.
    EXPECT_EQ(state->enables, 1);
}

TEST(AnimatorHooks, AStateBehaviourMaySetParametersForTheNextUpdate) {
    AnimatorWorld world(
        R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Next", "type": "trigger"}],
        "entry": "A", "states": [
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
        {"name": "B", "behaviours": [{"type": "FireTriggerOnEnterState", "triggerName": "Next"}],
         "transitions": [{"to": "C", "conditions": [{"parameter": "Next", "mode": "trigger"}]}]},
        {"name": "C"}]})");
    world.animator->SetTrigger(Hash("Go"));
    world.Tick();
    EXPECT_EQ(world.state(), "B");
    // Entering B set Next too late for this Tick to act on it, so the trigger stays pending and
    // the next Tick takes B to C.
    EXPECT_TRUE(world.animator->GetBool(Hash("Next")));
    world.Tick();
    EXPECT_EQ(world.state(), "C");
}

// Deactivates the body from inside a hook, as a pool return triggered by an animation event would.
struct Deactivator {
    // Not owned, and must be set before Entered runs.
    SceneObject* body = nullptr;
    void Entered(const AnimatorStateInfo&) { body->SetActive(false); }
};

TEST(AnimatorHooks, AHookThatDeactivatesItsObjectLeavesTheAnimatorAtItsEntryState) {
    AnimatorWorld world(R"({"parameters": [{"name": "Go", "type": "trigger"}], "entry": "A", "states": [
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
        {"name": "B", "behaviours": [{"type": "JournalState", "label": "b"}]}]})");
    Deactivator deactivator{world.body};
    world.animator->AddStateEnterListener(Hash("B"), &deactivator, &Deactivator::Entered);
    Journal().clear();
    world.animator->SetTrigger(Hash("Go"));
    // B's behaviour runs before the listener, so its enter line is journaled; then the listener
    // resets the animator in the middle of Tick. After that B must get no update, and there is no
    // exit line either, since the reset does not call OnStateExit.
    world.Tick();
    EXPECT_FALSE(world.body->activeSelf());
    EXPECT_EQ(world.state(), "A");
    EXPECT_EQ(Journal(), std::vector<std::string>{"b enter B"}) << "no update ran on the reset animator";
}

TEST(AnimatorParameters, WarnOncePerAnimatorAboutUnknownOrMistypedParameters) {
    AnimatorWorld world(R"({"parameters": [{"name": "Rise", "type": "trigger"}], "entry": "A",
        "states": [{"name": "A"}]})");
    const int rise = Hash("Rise");
    const int typo = Hash("Rize");
    // Six bad calls, two per round, must give just two warnings, in the order the problems first
    // appeared.
    for (int i = 0; i < 3; ++i) {
        world.animator->SetTrigger(typo);
        world.animator->SetBool(rise, true);
    }
    EXPECT_EQ(world.loop.log().Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  R"(Animator on "Body": SetTrigger: controller "Test" has no parameter "Rize")",
                  R"(Animator on "Body": SetBool: parameter "Rise" is a trigger, not a bool)",
              }));
    EXPECT_FALSE(world.animator->GetBool(rise)) << "the mistyped call changed nothing";
    EXPECT_TRUE(world.animator->HasParameter(rise));
    EXPECT_FALSE(world.animator->HasParameter(typo));
}

} // namespace
} // namespace Quillon::AnimationTests
