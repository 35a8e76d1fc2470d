/*
 * Copies scene objects and templates and checks what the copies contain, where they are placed and
 * when they wake. The fixture scene holds one enemy whose Linker refers to its own child, to
 * itself and to an object outside, so that references can be followed into the copy. The recorders
 * write to the shared journal, which shows the exact order of Awake and OnEnable. Later tests
 * cover templates, which are loaded once and copied from then on, and the errors for broken or
 * unregistered types.
 */
#include "TestBehaviours.h"
#include "platform/reflect/Euler.h"
#include "platform/scene/SceneLoadError.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon::SceneTests {
namespace {

// Loads the scene before each test, so a copy made in one test is not found in another.
class Instantiating : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        world.LoadScene("Test", R"({"objects": [
            {"name": "Outside", "id": "outside"},
            {"name": "Enemy", "id": "enemy", "tag": "Enemy", "layer": 3, "position": [1, 0, 0], "components": [
                {"type": "Linker", "killTarget": 7, "target": {"ref": "outside"}, "recorder": {"ref": "body"},
                 "recorders": [{"ref": "body"}, {"ref": "enemy"}], "spawns": [{"point": {"ref": "body"}}]},
                {"type": "Recorder", "label": "enemy", "recordFrames": false}],
             "children": [{"name": "Body", "id": "body", "active": false,
                           "components": [{"type": "Recorder", "label": "body", "enabled": false}]}]}
        ]})");
        // Loading wakes the original enemy, which writes to the journal too. Clearing it again
        // leaves only the entries caused by the test itself.
        Journal().clear();
    }
    Testing::SceneLoop world;
};

TEST_F(Instantiating, CopiesTheTreeWithItsDesignerFields) {
    SceneObject& original = world.Find("Enemy");
    SceneObject& copy = world.scenes().Instantiate(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.name(), "Enemy");
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.layer(), 3);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 0, 0));
    ASSERT_EQ(copy.transform().childCount(), 1);
    // Goes through the copy's own transform, as the path "Enemy/Body" would fit the original just
    // as well.
    SceneObject& body = copy.transform().GetChild(0)->sceneObject();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(body.GetComponent<Recorder>()->enabled());
    EXPECT_EQ(copy.GetComponent<Linker>()->killTarget, 7);
    EXPECT_EQ(copy.scene(), world.scenes().GetSceneByName("Test"));
    // The copy wakes at once; its inactive child does not.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enemy:Awake", "enemy:OnEnable"}));
}

// A plain field copy would leave these references on the original, and a copied enemy would then
// drive another enemy's body. Single references, lists and references nested in list entries are
// each checked, since each of them has to be redirected.
TEST_F(Instantiating, ReferencesInsideTheCopyPointIntoTheCopy) {
    SceneObject& original = world.Find("Enemy");
    SceneObject& copy = world.scenes().Instantiate(original);
    Linker& linker = *copy.GetComponent<Linker>();
    SceneObject& copiedBody = copy.transform().GetChild(0)->sceneObject();
    Recorder* copiedBodyRecorder = copiedBody.GetComponent<Recorder>();

    EXPECT_EQ(linker.recorder.get(), copiedBodyRecorder);
    ASSERT_EQ(linker.recorders.size(), 2u);
    EXPECT_EQ(linker.recorders[0].get(), copiedBodyRecorder);
    // The second entry names the enemy itself, so it must lead to the recorder on the root of the
    // copy.
    EXPECT_EQ(linker.recorders[1].get(), copy.GetComponent<Recorder>());
    EXPECT_EQ(linker.spawns[0].point.get(), &copiedBody);
    // A reference leaving the copied tree keeps its target.
    EXPECT_EQ(linker.target.get(), &world.Find("Outside"));
    // The original is untouched.
    EXPECT_EQ(original.GetComponent<Linker>()->recorder.get(),
              world.Find("Enemy/Body").GetComponent<Recorder>());
}

TEST_F(Instantiating, PlacesTheCopyUnderAParentOrAtAPose) {
    SceneObject& parent = world.Find("Outside");
    SceneObject& under = world.scenes().Instantiate(world.Find("Enemy"), &parent.transform());
    EXPECT_EQ(under.transform().parent(), &parent.transform());
    // The local position is kept, so the copy lies at (1, 0, 0) relative to its new parent.
    EXPECT_EQ(under.transform().localPosition(), glm::vec3(1, 0, 0));

    // With a pose given, the position replaces the original's (1, 0, 0) instead of being added to
    // it.
    SceneObject& placed = world.scenes().Instantiate(world.Find("Enemy"), glm::vec3(0, 0, 5),
                                                     QuatFromEulerDegrees({0, 180, 0}));
    EXPECT_EQ(placed.transform().position(), glm::vec3(0, 0, 5));
    // Half a turn about the y axis takes forward from z = 1 to z = -1; the sine and cosine are
    // rounded, hence the tolerance.
    EXPECT_NEAR(placed.transform().forward().z, -1, 1e-5);
    EXPECT_TRUE(placed.activeSelf());
}

TEST_F(Instantiating, CanStartInactiveSoTheCallerPreparesItFirst) {
    // An inactive copy does not wake, so fields set now are in place when Awake runs. Without this
    // the journal would show "enemy" and not "prepared".
    SceneObject& copy = world.scenes().Instantiate(world.Find("Enemy"), nullptr, /*startInactive*/ true);
    EXPECT_TRUE(Journal().empty());
    copy.GetComponent<Recorder>()->label = "prepared";
    copy.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"prepared:Awake", "prepared:OnEnable"}));
}

TEST_F(Instantiating, TemplatesLoadOnceAndCopyOnEveryInstantiate) {
    // The template refers to its own root, so each copy must end up pointing at itself and not at
    // the template or the other copy.
    world.AddTemplate("Zombie", R"({"name": "Zombie", "id": "root", "components": [
        {"type": "Recorder", "label": "zombie", "recordFrames": false},
        {"type": "Linker", "target": {"ref": "root"}}]})");
    const TemplateRef zombie("Zombie");
    SceneObject& first = Instantiate(zombie);
    SceneObject& second = Instantiate(zombie);
    EXPECT_NE(&first, &second);
    // The same address from both ways shows that the reference shares the loaded template and does
    // not load its own.
    EXPECT_EQ(&zombie.get(), &world.assets().GetTemplate("Zombie"));
    EXPECT_EQ(first.GetComponent<Linker>()->target.get(), &first);
    EXPECT_EQ(second.GetComponent<Linker>()->target.get(), &second);
    // The template itself never runs.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"zombie:Awake", "zombie:OnEnable", "zombie:Awake",
                                                   "zombie:OnEnable"}));
    // A template belongs to no scene, and destroying it is refused, as later copies are made from
    // it.
    EXPECT_EQ(zombie.get().scene(), nullptr);
    EXPECT_THROW(Destroy(zombie.get()), std::logic_error);
}

TEST_F(Instantiating, ABrokenTemplateNamesItsOwnFile) {
    world.AddTemplate("Broken", R"({"name": "Broken", "components": [{"type": "Counter", "speed": 1}]})");
    try {
        world.scenes().Instantiate(TemplateRef("Broken"));
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        // The path is the template's own and not that of the scene being played; object, component
        // and field then narrow it down. The whole text is compared, so a change of wording has to
        // be made here as well.
        EXPECT_EQ(std::string(e.what()), "/nonexistent-test-assets/templates/Broken.json: object \"Broken\": "
                                         "component \"Counter\": unknown field \"speed\"");
    }
}

TEST_F(Instantiating, BehavioursWithoutARegisteredTypeCannotBeCopied) {
    // A class local to the test, with no registered type name or fields that a copy could be made
    // from.
    class Unregistered : public Behaviour {};
    SceneObject& object = SceneObject::Create("Odd");
    object.AddComponent<Unregistered>();
    const std::size_t before = world.scenes().objectCount();
    EXPECT_THROW(world.scenes().Instantiate(object), std::logic_error);
    // The failed copy must leave nothing behind: the count taken after creating the original still
    // holds.
    EXPECT_EQ(world.scenes().objectCount(), before);
}

} // namespace
} // namespace Quillon::SceneTests
