/*
 * Writes a small asset folder to a temporary directory, puts mistakes into a body template or the
 * enemy configuration, and compares what ValidateAssets reports with the full expected list. The
 * fixture supplies the surrounding files, and each case overwrites the files it varies before
 * validating again, so cases do not add up. Messages are compared as whole strings in order, so a
 * changed wording or a changed order of checks fails here too. The last test expects no message
 * for the shipped assets.
 */
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// An asset folder with a boot scene, the shipped zombie controller, a controller that lacks what
// the bodies set, and the templates and enemy configuration each case writes.
class EnemyBodyValidation : public ::testing::Test {
protected:
    EnemyBodyValidation() {
        // The folders come first because copy_file below does not create the one it copies into.
        for (const char* folder : {"scenes", "config", "templates", "animators"}) {
            std::filesystem::create_directories(directory.path() / folder);
        }
        Write("build.json", R"({"scenes": ["Boot"]})");
        Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
        std::filesystem::copy_file(QUILLON_SOURCE_DIR "/assets/animators/Zombie.json",
                                   directory.path() / "animators/Zombie.json");
        // Puppet is wrong in two ways: Underground is a trigger where a bool is needed, and Run 2,
        // Attack and Rise are absent. Run 1 is present with the right type, so it must not be
        // reported.
        Write("animators/Puppet.json", R"({"parameters": [{"name": "Run 1", "type": "trigger"},
            {"name": "Underground", "type": "trigger"}], "entry": "Idle", "states": [{"name": "Idle"}]})");
        // The library is reached through static calls and is not owned by the fixture, so it is
        // cleared before and after each test to keep controllers of one folder out of the next.
        AnimatorControllerLibrary::Clear();
    }
    ~EnemyBodyValidation() override { AnimatorControllerLibrary::Clear(); }

    void Write(const std::string& file, const std::string& text) { WriteFile(directory.path() / file, text); }
    std::string Root() const { return directory.path().string(); }
    // Validates the folder as it is on disk at the moment of the call, so a case must write its
    // files first.
    std::vector<std::string> Errors() { return ValidateAssets(Root()); }

    TempDirectory directory;
};

// A complete body, with `components` in place of its behaviours and `model` as its model's components.
std::string
Body(const std::string& behaviours,
     const std::string& model = R"({"type": "Animator", "controller": "Zombie"})",
     const std::string& agent = R"({"type": "NavMeshAgent"}, {"type": "AddNavAgentComponent"},)") {
    // The agent text has to end with its own comma, so that an empty string drops the agent and
    // still leaves valid JSON. The behaviours come last in the list and must not end with one. The
    // ids body, view and hit are the targets of the refs in the behaviours.
    return R"({"name": "Body", "id": "body", "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]}, )" +
           agent + R"(
        {"type": "CapsuleCollider"}, )" +
           behaviours + R"(],
      "children": [{"name": "View", "id": "view", "components": [)" +
           model + R"(]},
                   {"name": "Hit", "id": "hit", "components": [{"type": "CapsuleCollider"}]}]})";
}

// Every reference here resolves to an id that Body gives out, so this text yields no problem
// unless a case changes the model or the agent around it.
const char* const kCompleteBehaviours = R"(
    {"type": "EnemyBehaviour", "view": {"ref": "view"}, "hitCollider": {"ref": "hit", "component": "CapsuleCollider"}},
    {"type": "EnemyZombieAnimationBehaviour", "view": {"ref": "view"}},
    {"type": "UndergroundBehaviour", "timeToRise": 1.5,
     "disableCollidersUntilUp": [{"ref": "body", "component": "CapsuleCollider"}], "disableObjectsUntilUp": [{"ref": "view"}]})";

TEST_F(EnemyBodyValidation, NamesWhatTheBodyBehavioursWouldReadWithoutChecking) {
    struct Case {
        const char* what;
        std::string body;
        std::vector<std::string> problems; // after "<file>: object "<path>": "
    };
    // Problems are expected in the order of the components and, within one, of its fields. List
    // entries are named by index: a view followed by null gives a problem for entry 1 alone.
    // Leaving out the agent also leaves out its extender, so only EnemyBehaviour complains. The
    // extender on the View child is reported although the parent has an agent, since the agent
    // must be on the same object.
    const std::vector<Case> cases{
        {"a complete body", Body(kCompleteBehaviours), {}},
        {"unset fields",
         Body(R"({"type": "EnemyBehaviour"}, {"type": "EnemyZombieAnimationBehaviour"},
                 {"type": "UndergroundBehaviour", "timeToRise": -1, "disableCollidersUntilUp": [null],
                  "disableObjectsUntilUp": [{"ref": "view"}, null]})"),
         {"Body\": component \"EnemyBehaviour\": field \"view\" is not set",
          "Body\": component \"EnemyBehaviour\": field \"hitCollider\" is not set",
          "Body\": component \"EnemyZombieAnimationBehaviour\": field \"view\" is not set",
          "Body\": component \"UndergroundBehaviour\": field \"timeToRise\" is -1.000000; it must be a "
          "number "
          "of seconds, 0 or more",
          "Body\": component \"UndergroundBehaviour\": field \"disableCollidersUntilUp[0]\" is not set",
          "Body\": component \"UndergroundBehaviour\": field \"disableObjectsUntilUp[1]\" is not set"}},
        {"no agent",
         Body(kCompleteBehaviours, R"({"type": "Animator", "controller": "Zombie"})", ""),
         {"Body\": component \"EnemyBehaviour\": the object has no NavMeshAgent"}},
        {"no animator",
         Body(kCompleteBehaviours, ""),
         {"Body\": component \"EnemyZombieAnimationBehaviour\": no Animator on its object or below",
          "Body\": component \"UndergroundBehaviour\": no Animator on its object or below"}},
        {"a controller without the body's parameters",
         Body(kCompleteBehaviours, R"({"type": "Animator", "controller": "Puppet"})"),
         {"Body\": component \"EnemyZombieAnimationBehaviour\": animator controller \"Puppet\" has no "
          "parameter \"Run 2\"",
          "Body\": component \"EnemyZombieAnimationBehaviour\": animator controller \"Puppet\" has no "
          "parameter \"Attack\"",
          "Body\": component \"UndergroundBehaviour\": animator controller \"Puppet\": parameter "
          "\"Underground\" is a trigger, expected a bool",
          "Body\": component \"UndergroundBehaviour\": animator controller \"Puppet\" has no parameter "
          "\"Rise\""}},
        {"an agent extender without an agent",
         Body(kCompleteBehaviours,
              R"({"type": "Animator", "controller": "Zombie"}, {"type": "AddNavAgentComponent"})"),
         {"Body/View\": component \"AddNavAgentComponent\": the object has no NavMeshAgent"}},
    };
    const std::string file = Root() + "/templates/Body.json";
    for (const Case& c : cases) {
        Write("templates/Body.json", c.body);
        std::vector<std::string> expected;
        for (const std::string& problem : c.problems) {
            // Each listed problem starts inside the quoted object path, so this prefix opens the
            // quote and the problem closes it, as in: object "Body": component "EnemyBehaviour".
            expected.push_back(file + ": object \"" + problem);
        }
        EXPECT_EQ(Errors(), expected) << c.what;
    }
}

TEST_F(EnemyBodyValidation, NamesCorpseFieldsAndStartingHealthThatCannotWork) {
    // Here the problems hold complete messages with their file path, because a case may fail in
    // either of two files.
    struct Case {
        std::string config;
        std::string health;
        std::vector<std::string> problems;
    };
    const std::string config = Root() + "/config/EnemyConfig.json";
    const std::string body = Root() + "/templates/Body.json";
    // The last case gives no corpseDuration and expects only the health problem, so a missing
    // duration is accepted while a negative one is not. Health of exactly 0 is refused, whereas a
    // duration may be 0.
    const std::vector<Case> cases{
        {R"("enemyCorpseTemplate": {"template": "Corpse"}, "corpseDuration": 2)", "10", {}},
        {R"("corpseDuration": 2)", "10", {config + ": field \"enemyCorpseTemplate\" is not set"}},
        {R"("enemyCorpseTemplate": {"template": "Corpse"}, "corpseDuration": -1)",
         "10",
         {config + ": field \"corpseDuration\" is -1.000000; it must be a number of seconds, 0 or more"}},
        {R"("enemyCorpseTemplate": {"template": "Corpse"})",
         "0",
         {body + ": object \"Body\": component \"AddHealthComponent\": field \"health\" is 0.000000; it must "
                 "be a number above 0"}},
    };
    // Written once for all cases, as the configuration refers to this template by name.
    Write("templates/Corpse.json", R"({"name": "Corpse"})");
    for (const Case& c : cases) {
        // Both files are rewritten in each case, so that a bad value from the case before does not
        // linger.
        Write("config/EnemyConfig.json", R"({"type": "EnemyConfig", )" + c.config + "}");
        Write("templates/Body.json",
              R"({"name": "Body", "components": [{"type": "AddHealthComponent", "health": )" + c.health +
                  "}]}");
        EXPECT_EQ(Errors(), c.problems) << c.config << ", health " << c.health;
    }
}

TEST(ShippedEnemyAssets, TheBodyTemplatesCorpseAndEnemyConfigurationValidate) {
    std::vector<std::string> errors = ValidateAssets(QUILLON_SOURCE_DIR "/assets");
    // There is no fixture here to clear the library, so it is done by hand, and before the check.
    AnimatorControllerLibrary::Clear();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
