/*
 * Checks animator controllers as asset files: looked up by name through AnimatorControllerLibrary,
 * used by Animator components in scenes, copied with their objects and reported by ValidateAssets.
 * The fixture builds a small asset folder around a door controller, and the later tests load the
 * shipped Zombie controller and steer it by parameters alone. The library keeps controllers in
 * state shared by the whole program, so tests clear it around their use to keep one from seeing
 * what another loaded.
 */
#include "AnimatorTestSupport.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace Quillon::AnimationTests {
namespace {

using Testing::TempDirectory;
using Testing::WriteFile;

// Shut has no motion and waits for Open; Swing then turns its target by 90 degrees about the Y
// axis over half a second.
const char* const kDoor = R"({"parameters": [{"name": "Open", "type": "bool"}], "entry": "Shut", "states": [
    {"name": "Shut", "transitions": [{"to": "Swing", "conditions": [{"parameter": "Open", "mode": "true"}]}]},
    {"name": "Swing", "length": 0.5, "motion": {"type": "fall", "angle": 90, "axis": [0, 1, 0]}}]})";

// The Animator sits on the door but moves the leaf, which it names by id. The leaf starts off the
// origin, so a motion that reset its position would show.
const char* const kDoorScene = R"({"objects": [{"name": "Door", "components": [
        {"type": "Animator", "controller": "Door", "target": {"ref": "leaf"}}],
    "children": [{"name": "Leaf", "id": "leaf", "position": [0.5, 0, 0]}]}]})";

// Gives a test an asset folder on disk with one good controller in it. Tests add further files
// with Write, which needs the target folder to exist already.
class AnimatorAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The library outlives a single test. Without clearing it, a controller cached by an
        // earlier test could be returned here.
        AnimatorControllerLibrary::Clear();
        for (const char* folder : {"animators", "scenes", "templates", "config"}) {
            std::filesystem::create_directories(folder_.path() / folder);
        }
        Write("animators/Door.json", kDoor);
    }
    void TearDown() override { AnimatorControllerLibrary::Clear(); }

    void Write(const std::string& file, const std::string& text) { WriteFile(folder_.path() / file, text); }
    std::string root() const { return folder_.path().string(); }

    TempDirectory folder_;
};

TEST_F(AnimatorAssets, AnAnimatorInASceneReadsItsControllerByNameAndMovesItsTarget) {
    Testing::SceneLoop loop(root());
    loop.LoadScene("Level", kDoorScene);
    Animator& animator = loop.Get<Animator>("Door");
    ASSERT_NE(animator.controller(), nullptr);
    EXPECT_EQ(animator.controller()->name(), "Door");
    EXPECT_EQ(&animator.target(), &loop.Find("Door/Leaf").transform());

    animator.SetBool(Hash("Open"), true);
    // The frames have to outlast the 0.5 s swing, since the rotation below is compared with its
    // final angle.
    loop.RunFrames(40);
    EXPECT_EQ(animator.currentStateName(), "Swing");
    const Transform& leaf = loop.Find("Door/Leaf").transform();
    // The motion turns the leaf only, so its authored offset must come through exactly and not
    // just nearly.
    EXPECT_EQ(leaf.localPosition(), glm::vec3(0.5f, 0, 0));
    // Turning the X axis by +90 degrees about Y gives (0, 0, -1). Both vectors have length 1, so
    // their dot product reaches 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(leaf.localRotation() * glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)), 1.0f, 1e-5f)
        << "the leaf swung round its hinge";
}

TEST_F(AnimatorAssets, ACopyHasItsOwnStateAndItsOwnTarget) {
    Testing::SceneLoop loop(root());
    loop.LoadScene("Level", kDoorScene);
    SceneObject& original = loop.Find("Door");
    original.GetComponent<Animator>()->SetBool(Hash("Open"), true);
    // The original is given Open and a frame to act on it before it is copied, so a copy that took
    // over its running state would differ from a fresh one.
    loop.RunFrame();
    SceneObject& copy = loop.scenes().Instantiate(original);
    auto* copied = copy.GetComponent<Animator>();
    EXPECT_EQ(copied->controller(), original.GetComponent<Animator>()->controller()) << "shared, read once";
    // The reference to the leaf must be redirected to the copy's own child; otherwise the copy
    // would swing the original's door.
    EXPECT_EQ(&copied->target(), copy.transform().Find("Leaf"));
    EXPECT_EQ(copied->currentStateName(), "Shut");
    EXPECT_FALSE(copied->GetBool(Hash("Open")));
}

// Two animators want the same missing file, yet only the first to ask is named in the log. The
// exact comparison of the error list fails on a second entry.
TEST_F(AnimatorAssets, AMissingControllerIsLoggedOnceAndLeavesTheAnimatorIdle) {
    Testing::SceneLoop loop(root());
    loop.LoadScene("Level", R"({"objects": [
        {"name": "One", "components": [{"type": "Animator", "controller": "Ghost"}]},
        {"name": "Two", "components": [{"type": "Animator", "controller": "Ghost"}]}]})");
    loop.RunFrames(2);
    // An animator without a controller must take parameter calls quietly: the trigger is unknown
    // here, and the check below allows no warning about it.
    loop.Get<Animator>("Two").SetTrigger(Hash("Go"));
    EXPECT_EQ(loop.log().errors(),
              std::vector<std::string>{"Animator on \"One\": " + root() +
                                       "/animators/Ghost.json: no such animator controller"});
    EXPECT_TRUE(loop.log().Texts(LogLevel::Warning).empty());
    EXPECT_EQ(loop.Get<Animator>("Two").controller(), nullptr);
}

TEST_F(AnimatorAssets, ControllerNamesCannotLeaveTheAnimatorsFolder) {
    EXPECT_THROW(AnimatorControllerLibrary::Get(root(), "../config/Door"), AnimatorControllerError);
    // The same root with a plain name loads, which shows that the refusal above is down to the
    // name.
    EXPECT_NE(AnimatorControllerLibrary::Get(root(), "Door"), nullptr);
}

TEST_F(AnimatorAssets, ValidationReportsBrokenControllersAndAnimatorsWithoutOne) {
    Write("build.json", R"({"scenes": ["Boot"]})");
    Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
    // The controller name is one letter short. No scene uses the template, so validation has to go
    // through the template folder itself.
    Write("templates/Zombie.json", R"({"name": "Zombie", "children": [
        {"name": "Model", "components": [{"type": "Animator", "controller": "Zombi"}]}]})");
    Write("animators/Broken.json", R"({"entry": "A", "states": [{"name": "A", "transitions": [
        {"to": "B", "exitTime": 1}]}]})");
    // The whole list is compared, so the order counts too: templates come before animators. The
    // good Door.json from SetUp must add no line.
    EXPECT_EQ(
        ValidateAssets(root()),
        (std::vector<std::string>{
            root() +
                "/templates/Zombie.json: object \"Zombie/Model\": component \"Animator\": field "
                "\"controller\": no animator controller \"Zombi\" (" +
                root() + "/animators/Zombi.json)",
            root() + "/animators/Broken.json: states[0] \"A\": transitions[0]: field \"to\": unknown state "
                     "\"B\" (states: \"A\")",
        }));
}

TEST(ZombieController, LoadsWithoutProblems) {
    const std::string root = std::string(QUILLON_SOURCE_DIR) + "/assets";
    AnimatorControllerLibrary::Clear();
    const auto zombie = AnimatorControllerLibrary::Get(root, "Zombie");
    for (const char* state : {"Idle", "Underground", "Rise", "Run 1", "Run 2", "Attack", "Death"}) {
        // Lookups give an index, and 0 is a valid one; a negative result means not found.
        EXPECT_GE(zombie->FindState(Hash(state)), 0) << state;
    }
    for (const char* parameter : {"Run 1", "Run 2", "Attack", "Underground", "Rise"}) {
        EXPECT_GE(zombie->FindParameter(Hash(parameter)), 0) << parameter;
    }
    AnimatorControllerLibrary::Clear();
}

// The body's behaviours drive the zombie graph as an underground spawn does: buried, the rise
// trigger, the run trigger when it may walk, attacks, death.
TEST(ZombieController, BuriesRisesRunsAttacksAndDies) {
    const std::string root = std::string(QUILLON_SOURCE_DIR) + "/assets";
    AnimatorWorld world("");
    // Replaces the controller of an animator that already exists, and does so before its first
    // tick.
    world.animator->controller(AnimatorControllerLibrary::Get(root, "Zombie"));
    Animator& zombie = *world.animator;
    world.Tick();
    EXPECT_EQ(world.state(), "Idle");

    zombie.SetBool(Hash("Underground"), true);
    world.Tick();
    EXPECT_EQ(world.state(), "Underground");
    EXPECT_LT(world.body->transform().localPosition().y, -1.0f) << "buried";

    zombie.SetTrigger(Hash("Rise"));
    world.Tick();
    EXPECT_EQ(world.state(), "Rise");
    // The trigger comes early and has to stay set until a transition uses it up. After 0.5 s the
    // rise is still playing; by 1.5 s it has ended and the waiting trigger starts the run.
    zombie.SetTrigger(Hash("Run 2")); // walks before the rise has finished
    world.Tick(0.5f);
    EXPECT_EQ(world.state(), "Rise") << "the run waits for the rise to end";
    world.Tick(1.0f);
    EXPECT_EQ(world.state(), "Run 2");
    // Underground is a bool and nobody clears it. The second long tick shows that its standing
    // value does not pull a running zombie back.
    EXPECT_TRUE(zombie.GetBool(Hash("Underground"))) << "nothing goes back underground";
    world.Tick(1.0f);
    EXPECT_EQ(world.state(), "Run 2");

    zombie.SetTrigger(Hash("Attack"));
    world.Tick();
    EXPECT_EQ(world.state(), "Attack");
    // Attack can be left at the next tick by a run trigger, without waiting for its end.
    zombie.SetTrigger(Hash("Run 2"));
    world.Tick();
    EXPECT_EQ(world.state(), "Run 2");
    zombie.SetTrigger(Hash("Die"));
    world.Tick();
    EXPECT_EQ(world.state(), "Death");
    // Drops the shipped controller from the shared library, so later tests start with it empty.
    AnimatorControllerLibrary::Clear();
}

TEST(ZombieController, ASurfaceSpawnRunsAtOnceAndIgnoresTheLateRiseTrigger) {
    const std::string root = std::string(QUILLON_SOURCE_DIR) + "/assets";
    AnimatorWorld world("");
    world.animator->controller(AnimatorControllerLibrary::Get(root, "Zombie"));
    world.animator->SetTrigger(Hash("Run 1"));
    world.Tick();
    EXPECT_EQ(world.state(), "Run 1");
    // From Run 1 no transition may answer to Rise. The trigger gets 30 frames to take effect, so a
    // delayed reaction would be caught as well.
    world.animator->SetTrigger(Hash("Rise"));
    world.loop.RunFrames(30);
    EXPECT_EQ(world.state(), "Run 1");
    EXPECT_GE(world.body->transform().localPosition().y, 0.0f) << "running on the ground";
    AnimatorControllerLibrary::Clear();
}

} // namespace
} // namespace Quillon::AnimationTests
