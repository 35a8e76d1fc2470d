/*
 * Checks the messages that AnimatorController gives for broken controller files, since these texts
 * are what an author of such a file has to work from. Parse is used in two ways: with an error
 * list it collects the problems and returns null, and without one it throws an
 * AnimatorControllerError. The table test compares complete messages, so a change of wording in
 * the parser has to be matched here.
 */
#include "AnimatorTestSupport.h"

#include <gtest/gtest.h>

namespace Quillon::AnimationTests {
namespace {

// Also checks that a text with problems yields no controller, so callers need to look only at the
// messages. The path is just a label for them; the text comes from the argument and not from a
// file.
std::vector<std::string> ProblemsOf(const std::string& json) {
    std::vector<std::string> errors;
    EXPECT_EQ(AnimatorController::Parse(json, "animators/Bad.json", errors), nullptr) << json;
    return errors;
}

// A controller of states A and B and parameters Go (trigger), Flag (bool) and Count (int), with
// `transition` from A.
std::string WithTransition(const std::string& transition) {
    // The text is spliced in as the only transition of state A, so its problems are reported at
    // states[0], transitions[0]. B exists as a valid target, and there is a parameter of each of
    // three types to test modes against.
    return R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Flag", "type": "bool"},
        {"name": "Count", "type": "int"}], "entry": "A",
        "states": [{"name": "A", "transitions": [)" +
           transition + R"(]}, {"name": "B"}]})";
}

TEST(AnimatorControllerErrors, NameTheFileAndThePlaceOfEachProblem) {
    // One broken controller and the single message expected for it, file name and place included.
    struct Case {
        std::string json;
        std::string error;
    };
    // The shared start of the messages for cases built with WithTransition; the table adds only
    // what follows the place.
    const std::string at = "animators/Bad.json: states[0] \"A\": transitions[0]: ";
    // Each text is meant to contain exactly one mistake. Names that are close or known lists are
    // part of the message: an unknown target "C" is answered with the states that do exist, "A"
    // and "B".
    const Case cases[] = {
        {WithTransition(R"({"to": "C", "conditions": [{"parameter": "Go", "mode": "trigger"}]})"),
         at + R"(field "to": unknown state "C" (states: "A", "B"))"},
        {WithTransition(R"({"to": "B", "conditions": [{"parameter": "Gone", "mode": "trigger"}]})"),
         at +
             R"(conditions[0]: field "parameter": unknown parameter "Gone" (parameters: "Go", "Flag", "Count"))"},
        {WithTransition(
             R"({"to": "B", "conditions": [{"parameter": "Count", "mode": "bigger", "threshold": 1}]})"),
         at +
             R"(conditions[0]: field "mode": unknown condition mode "bigger" (greater, less, equals, notEquals, true, false or trigger))"},
        {WithTransition(R"({"to": "B", "conditions": [{"parameter": "Go", "mode": "true"}]})"),
         at +
             R"(conditions[0]: field "mode": "true" does not apply to the trigger parameter "Go" (trigger))"},
        {WithTransition(
             R"({"to": "B", "conditions": [{"parameter": "Flag", "mode": "greater", "threshold": 0}]})"),
         at +
             R"(conditions[0]: field "mode": "greater" does not apply to the bool parameter "Flag" (true or false))"},
        {WithTransition(R"({"to": "B", "conditions": [{"parameter": "Count", "mode": "equals"}]})"),
         at + R"(conditions[0]: missing "threshold")"},
        {WithTransition(
             R"({"to": "B", "conditions": [{"parameter": "Count", "mode": "equals", "threshold": 1.5}]})"),
         at + R"(conditions[0]: field "threshold": expected a whole number, got 1.5)"},
        {WithTransition(
             R"({"to": "B", "conditions": [{"parameter": "Go", "mode": "trigger", "threshold": 1}]})"),
         at + R"(conditions[0]: field "threshold": not used by the mode "trigger")"},
        {WithTransition(R"({"to": "B"})"), at + R"(a transition needs conditions or an "exitTime")"},
        {WithTransition(R"({"to": "B", "exitTime": 1, "canTransitionToSelf": true})"),
         at + R"(unknown field "canTransitionToSelf")"},
        {WithTransition(R"({"to": "B", "exitTime": -1})"),
         at + R"(field "exitTime": expected a number of at least 0, got -1)"},
        {R"({"entry": "A", "states": [{"name": "A"}], "layers": []})",
         R"(animators/Bad.json: unknown field "layers")"},
        {R"({"entry": "Z", "states": [{"name": "A"}]})",
         R"(animators/Bad.json: field "entry": unknown state "Z" (states: "A"))"},
        {R"({"states": [{"name": "A"}]})", R"(animators/Bad.json: missing "entry")"},
        {R"({"entry": "A", "states": [{"name": "A"}, {"name": "A"}]})",
         R"(animators/Bad.json: states[1]: a second state named "A")"},
        {R"({"entry": "A", "states": [{"name": "A", "length": 0}]})",
         R"(animators/Bad.json: states[0] "A": field "length": expected a number above 0, got 0)"},
        {R"({"entry": "A", "states": [{"name": "A", "motion": {"type": "spin"}}]})",
         R"(animators/Bad.json: states[0] "A": motion: field "type": unknown motion "spin" (none, rise, bob, lunge, sink or fall))"},
        {R"({"entry": "A", "states": [{"name": "A", "motion": {"type": "rise", "rate": 2}}]})",
         R"(animators/Bad.json: states[0] "A": motion: unknown field "rate")"},
        {R"({"entry": "A", "states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})",
         R"(animators/Bad.json: states[0] "A": behaviours[0] "Nope": unknown state behaviour type "Nope")"},
        {R"({"entry": "A", "states": [{"name": "A", "behaviours": [{"type": "Animator"}]}]})",
         R"(animators/Bad.json: states[0] "A": behaviours[0] "Animator": "Animator" is not a state machine behaviour type)"},
        {R"({"entry": "A", "states": [{"name": "A", "behaviours": [{"type": "JournalState", "label": 3}]}]})",
         R"(animators/Bad.json: states[0] "A": behaviours[0] "JournalState": field "label": expected a string, got 3)"},
        {R"({"entry": "A", "states": [{"name": "A", "behaviours": [{"type": "JournalState", "lable": "x"}]}]})",
         R"(animators/Bad.json: states[0] "A": behaviours[0] "JournalState": unknown field "lable")"},
        {R"({"parameters": [{"name": "P", "type": "number"}], "entry": "A", "states": [{"name": "A"}]})",
         R"(animators/Bad.json: parameters[0] "P": field "type": unknown parameter type "number" (float, int, bool or trigger))"},
        {R"({"parameters": [{"name": "P", "type": "trigger", "default": true}], "entry": "A", "states": [{"name": "A"}]})",
         R"(animators/Bad.json: parameters[0] "P": field "default": a trigger has no default (it starts unset))"},
        {R"({"parameters": [{"name": "P", "type": "int"}, {"name": "P", "type": "bool"}], "entry": "A",
            "states": [{"name": "A"}]})",
         R"(animators/Bad.json: parameters[1] "P": a second parameter named "P")"},
        {R"({"entry": "A", "states": []})",
         R"(animators/Bad.json: field "states": a controller needs at least one state)"},
        {R"([1, 2])", R"(animators/Bad.json: expected an object, got an array)"},
    };
    for (const Case& c : cases) {
        // Comparing with a list of one also rules out follow-on errors: an unknown parameter, for
        // example, must not lead to a second complaint about its mode.
        EXPECT_EQ(ProblemsOf(c.json), std::vector<std::string>{c.error});
    }
}

TEST(AnimatorControllerErrors, ReportSyntaxErrorsWithTheirPosition) {
    // The newline inside the text puts the stray closing brace on the second line, which is the
    // line the message has to give.
    const auto errors = ProblemsOf("{\"entry\": \"A\",\n \"states\": [}");
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, as the rest of the sentence is the JSON parser's own wording.
    EXPECT_EQ(errors[0].rfind("animators/Bad.json: invalid JSON: parse error at line 2", 0), 0u) << errors[0];
}

TEST(AnimatorControllerErrors, CollectEveryProblemButThrowTheFirstWithACount) {
    // Three independent mistakes in one state: a negative length, a speed that is not a number and
    // a transition to the unknown state X.
    const std::string json = R"({"entry": "A", "states": [{"name": "A", "length": -1, "speed": "fast",
        "transitions": [{"to": "X", "exitTime": 1}]}]})";
    EXPECT_EQ(ProblemsOf(json).size(), 3u);
    try {
        // Without an error list Parse has to throw. Its message carries the first problem in full
        // and counts the others: 3 found, 1 shown, "2 more".
        AnimatorController::Parse(json, "animators/Bad.json");
        // Reached only if nothing was thrown; without it the test would pass when the broken text
        // loads.
        FAIL() << "a broken controller loaded";
    } catch (const AnimatorControllerError& e) {
        EXPECT_STREQ(e.what(),
                     "animators/Bad.json: states[0] \"A\": field \"length\": expected a number above 0, "
                     "got -1 (and 2 more problems)");
    }
}

TEST(AnimatorControllerErrors, AMissingFileIsNamed) {
    try {
        // Load is given a path and not a name, and that path opens the message, so the reader sees
        // exactly which file was looked for.
        AnimatorController::Load("/nonexistent/animators/Ghost.json");
        FAIL() << "a missing file loaded";
    } catch (const AnimatorControllerError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/animators/Ghost.json: no such animator controller");
    }
}

} // namespace
} // namespace Quillon::AnimationTests
