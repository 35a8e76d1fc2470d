/*
 * Checks that scene JSON becomes objects, components and resolved references, and that bad data is
 * refused with a message naming the place. The synchronous tests hand JSON text to
 * world.LoadScene, often through LoadError, which turns the exception into a string to compare.
 * The asynchronous ones register scenes first, start a load or unload, and run frames until its
 * Task ends. Templates and configuration assets must be registered on world before a scene that
 * names them is loaded.
 */
#include "TestBehaviours.h"
#include "platform/reflect/Euler.h"
#include "platform/scene/SceneLoadError.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon::SceneTests {
namespace {

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    // Returns the message of a SceneLoadError, or an empty string when the load succeeds. Other
    // exception types pass through and fail the calling test. The fixed scene name is why the
    // expected messages begin with Level_03.json, and a scene that does load stays in world.
    std::string LoadError(const std::string& json) {
        try {
            world.LoadScene("Level_03", json);
        } catch (const SceneLoadError& e) {
            return e.what();
        }
        return "";
    }

    Testing::SceneLoop world;
};

TEST_F(SceneLoading, BuildsObjectsTransformsComponentsAndReferences) {
    world.AddConfig("Fast", R"({"type": "TestConfig", "speed": 4, "levels": [1, 2]})");
    world.AddTemplate("Zombie", R"({"name": "Zombie", "components": [{"type": "Counter"}]})");
    // The same ref gives an object, a transform or a component, depending on the type of the field
    // that receives it. recorder names its component, while the entry in recorders leaves it out
    // and still gets the Recorder of the gate.
    Scene& scene = world.LoadScene("Test", R"({"objects": [
        {"name": "Gate", "id": "gate", "layer": 8, "tag": "Building", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2], "components": [{"type": "Recorder", "label": "gate"}]},
        {"name": "Sectors", "children": [{"name": "Sector1", "children": [{"name": "Stage2", "components": [
            {"type": "Linker", "killTarget": 10, "offset": [0, 1, 0],
             "target": {"ref": "gate"}, "targetTransform": {"ref": "gate"},
             "recorder": {"ref": "gate", "component": "Recorder"}, "recorders": [{"ref": "gate"}],
             "spawns": [{"point": {"ref": "gate"}, "count": 3}],
             "prefab": {"template": "Zombie"}, "config": {"config": "Fast"}}]}]}]}
    ]})");
    ASSERT_EQ(scene.rootCount(), 2u);
    SceneObject& gate = world.Find("Gate");
    EXPECT_EQ(gate.layer(), 8);
    EXPECT_EQ(gate.tag(), "Building");
    EXPECT_EQ(gate.transform().position(), glm::vec3(1, 2, 3));
    // Rotation is in degrees: 90 about y turns forward onto +x. The tolerance absorbs the rounding
    // of the rotation.
    EXPECT_NEAR(gate.transform().forward().x, 1, 1e-5);
    EXPECT_EQ(gate.transform().localScale(), glm::vec3(2));

    Linker& linker = world.Get<Linker>("Sectors/Sector1/Stage2");
    EXPECT_EQ(linker.killTarget, 10);
    EXPECT_EQ(linker.target.get(), &gate);
    EXPECT_EQ(linker.targetTransform.get(), &gate.transform());
    EXPECT_EQ(linker.recorder.get(), gate.GetComponent<Recorder>());
    // The size checks are ASSERTs because the next line indexes the vector.
    ASSERT_EQ(linker.recorders.size(), 1u);
    EXPECT_EQ(linker.recorders[0].get(), gate.GetComponent<Recorder>());
    ASSERT_EQ(linker.spawns.size(), 1u);
    EXPECT_EQ(linker.spawns[0].point.get(), &gate);
    EXPECT_EQ(linker.prefab.name(), "Zombie");
    // Guards the two dereferences below.
    ASSERT_TRUE(linker.config);
    EXPECT_EQ(linker.config->speed, 4);
    EXPECT_EQ(linker.config->assetName(), "Fast");
}

TEST_F(SceneLoading, ConfigurationAssetsAreLoadedOnceAndShared) {
    world.AddConfig("Fast", R"({"type": "TestConfig", "speed": 4, "next": {"config": "Slow"}})");
    world.AddConfig("Slow", R"({"type": "TestConfig", "speed": 1})");
    world.LoadScene("Test", R"({"objects": [
        {"name": "A", "components": [{"type": "Linker", "config": {"config": "Fast"}}]},
        {"name": "B", "components": [{"type": "Linker", "config": {"config": "Fast"}}]}
    ]})");
    Linker& a = world.Get<Linker>("A");
    // Compares addresses, not contents: two components and a direct GetConfig call must all see
    // one instance.
    EXPECT_EQ(a.config.get(), world.Get<Linker>("B").config.get());
    // Loading Fast also brought in Slow, which it refers to through next.
    EXPECT_EQ(a.config->next->speed, 1);
    EXPECT_EQ(a.config.get(), world.assets().GetConfig("Fast").get());
}

// Each case places one faulty component on the same object, so the path in the messages stays
// constant and only the part after it varies.
TEST_F(SceneLoading, MalformedDataFailsWithFileObjectComponentAndField) {
    world.AddTemplate("Zombie", R"({"name": "Zombie"})");
    world.AddConfig("Other", R"({"type": "OtherConfig"})");
    struct Case {
        const char* objects;
        const char* message;
    };
    // stage opens three nested objects and the components array; end closes the objects again. The
    // component of each case goes between them.
    const std::string stage =
        R"({"name": "Sectors", "children": [{"name": "Sector1", "children": [{"name": "Stage2",
        "components": [)";
    const std::string end = "}]}]}";
    // The messages narrow down as far as the data allows: spawns[0].point for a field inside a
    // list, component #0 where the type that would name the component is absent. The two numeric
    // cases at the end are valid JSON but do not fit the field: 3000000000 is above the int limit
    // of 2147483647, and 1e300 is above the float limit of about 3.4e38.
    for (
        auto [component, message] : {
            Case{
                R"({"type": "Linker", "killTarget": "ten"})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "killTarget": expected a number, got "ten")"},
            Case{
                R"({"type": "AddStageKillTargetComponent"})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": unknown component type "AddStageKillTargetComponent")"},
            Case{
                R"({"type": "Linker", "kilTarget": 3})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": unknown field "kilTarget")"},
            Case{
                R"({"type": "Linker", "target": {"ref": "gate7"}})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "target": no object with id "gate7" in this file)"},
            Case{
                R"({"type": "Linker", "spawns": [{"point": {"ref": "nowhere"}}]})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "spawns[0].point": no object with id "nowhere" in this file)"},
            Case{
                R"({"type": "Linker", "recorder": {"ref": "stage", "component": "Counter"}})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "recorder": object "Sectors/Sector1/Stage2" (id "stage") has no component "Counter")"},
            Case{
                R"({"type": "Linker", "recorder": {"ref": "stage"}})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "recorder": object "Sectors/Sector1/Stage2" (id "stage") has no Recorder component)"},
            Case{
                R"({"type": "Linker", "target": "gate"})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "target": expected {"ref": "<id>"}, got "gate")"},
            Case{
                R"({"type": "Linker", "prefab": {"template": "Ghost"}})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "prefab": no template "Ghost" (/nonexistent-test-assets/templates/Ghost.json))"},
            Case{
                R"({"type": "Linker", "config": {"config": "Other"}})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "config": configuration asset "Other" is a OtherConfig, not a TestConfig)"},
            Case{
                R"({"type": "Linker", "enabled": "yes"})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "enabled": expected true or false, got "yes")"},
            Case{R"({"label": "x"})",
                 R"(Level_03.json: object "Sectors/Sector1/Stage2": component #0: missing "type")"},
            Case{
                R"({"type": "Linker", "killTarget": 3000000000})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "killTarget": expected a whole number in -2147483648..2147483647, got 3000000000)"},
            Case{
                R"({"type": "Linker", "offset": [0, 1e300, 0]})",
                R"(Level_03.json: object "Sectors/Sector1/Stage2": component "Linker": field "offset": expected an array of 3 numbers in -3.40282e+38..3.40282e+38, got [0,1e+300,0])"},
        }) {
        // The id is added after the components array, so the cases that refer to "stage" point
        // back at the object holding the component.
        const std::string json = R"({"objects": [)" + stage + component + R"(], "id": "stage")" + end + "]}";
        EXPECT_EQ(LoadError(json), message) << component;
    }
}

// These faults lie in the object entries or at the top level, so no component is named. A child
// without a name appears by its zero-based position, as in A/#0, and a repeated id is reported on
// the later object, with the earlier one in brackets.
TEST_F(SceneLoading, MalformedObjectsFailWithTheirPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (auto [json, message] : {
             Case{
                 R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                 R"(Level_03.json: object "A": field "position": expected an array of 3 numbers, got [1,2])"},
             Case{R"({"objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})",
                  R"(Level_03.json: object "A/B": unknown key "colour")"},
             Case{R"({"objects": [{"name": "A", "layer": 40}]})",
                  R"(Level_03.json: object "A": field "layer": expected a number in 0..31, got 40)"},
             Case{R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
                  R"(Level_03.json: object "B": duplicate id "x" (also on "A"))"},
             Case{R"({"objects": [{"name": "A", "children": [{"position": [0, 0, 0]}]}]})",
                  R"(Level_03.json: object "A/#0": missing "name")"},
             Case{R"({"objets": []})", R"(Level_03.json: unknown key "objets" (a scene has "objects"))"},
         }) {
        EXPECT_EQ(LoadError(json), message) << json;
    }
}

TEST_F(SceneLoading, AFailedLoadLeavesNothingBehind) {
    const std::size_t before = world.scenes().objectCount();
    // A is valid and comes first, so the failure in B arrives when there is already something to
    // undo.
    EXPECT_FALSE(LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]},
        {"name": "B", "components": [{"type": "Nope"}]}]})")
                     .empty());
    EXPECT_EQ(world.scenes().objectCount(), before);
    EXPECT_EQ(world.scenes().sceneCount(), 0);
    EXPECT_TRUE(Journal().empty()); // no behaviour of a failed load ever ran
}

// {"name": "A", "children": [ ... ]} nested `depth` objects deep, with `innermost` as the last one's keys.
std::string Nested(int depth, const std::string& innermost = "") {
    // Built from the inside out. innermost is pasted right after the name, so it has to start with
    // a comma.
    std::string json = R"({"name": "A")" + innermost + "}";
    // Starts at 1 because the innermost object already counts: depth 64 adds 63 wrappers.
    for (int i = 1; i < depth; ++i) {
        json = R"({"name": "A", "children": [)" + json + "]}";
    }
    return R"({"objects": [)" + json + "]}";
}

// Two limits are at work. Up to 64 nested objects load; deeper text is still parsed until it
// passes 256 JSON levels. The outer object and array take 2 levels and 13 characters, and each
// scene object adds 2 levels and 27 characters. After 127 of them the depth is 2 + 254 = 256 at
// column 13 + 3429 = 3442, so the next brace, at column 3443, is one too many.
TEST_F(SceneLoading, DeepNestingFailsWithTheFileAndThePlace) {
    // One name per level, 64 in all: the path of the deepest object allowed.
    std::string path = "A";
    for (int i = 1; i < 64; ++i) {
        path += "/A";
    }
    EXPECT_EQ(LoadError(Nested(64)), "");
    EXPECT_NO_THROW(world.Find(path)); // the innermost of 64
    // The 65th object is reported on its parent, the 64th, hence the same path. It reaches only
    // 131 JSON levels, so the parser's own limit does not step in first.
    EXPECT_EQ(LoadError(Nested(65)),
              "Level_03.json: object \"" + path + "\": children nested deeper than 64 levels");
    // Too deep even to read: a scene 11000 objects deep, a field value 11000 arrays deep.
    EXPECT_EQ(LoadError(Nested(11000)),
              "Level_03.json: invalid JSON: nested deeper than 256 levels at line 1, column 3443");
    // The text before the value has 75 characters and 5 open levels. 251 brackets bring the depth
    // to 256, and the 252nd, at column 75 + 252 = 327, goes beyond it.
    const std::string deepValue = std::string(11000, '[') + std::string(11000, ']');
    EXPECT_EQ(
        LoadError(Nested(1, R"(, "components": [{"type": "Linker", "killTarget": )" + deepValue + "}]")),
        "Level_03.json: invalid JSON: nested deeper than 256 levels at line 1, column 327");
}

TEST_F(SceneLoading, ChainsOfTemplatesOrConfigurationsTooLongFailWithTheFile) {
    // T0 -> T1 -> ... and C0 -> C1 -> ..., each referring to the next.
    for (int i = 0; i < 70; ++i) {
        const std::string next = std::to_string(i + 1);
        world.AddTemplate(
            "T" + std::to_string(i),
            R"({"name": "Zombie", "components": [{"type": "Linker", "prefab": {"template": "T)" + next +
                R"("}}]})");
        world.AddConfig("C" + std::to_string(i),
                        R"({"type": "TestConfig", "next": {"config": "C)" + next + R"("}})");
    }
    // Ends both chains properly, so their length is the only thing wrong with them.
    world.AddTemplate("T70", R"({"name": "Zombie"})");
    world.AddConfig("C70", R"({"type": "TestConfig"})");
    const std::string tail = ": more than 64 templates and configuration assets refer on to one another";
    // T0 to T63 make up the 64 allowed, so the error names the file of the 65th, T64, and not the
    // scene. The configuration chain behaves alike.
    EXPECT_EQ(
        LoadError(
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "prefab": {"template": "T0"}}]}]})"),
        "/nonexistent-test-assets/templates/T64.json" + tail);
    EXPECT_EQ(
        LoadError(
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "config": {"config": "C0"}}]}]})"),
        "/nonexistent-test-assets/config/C64.json" + tail);
    // T10 to T70 is 61 templates, inside the limit.
    EXPECT_NO_THROW(world.assets().GetTemplate("T10")); // a shorter chain loads
}

TEST_F(SceneLoading, InvalidJsonIsReportedWithTheFile) {
    try {
        // The text stops inside the array, so the parser runs out of input.
        world.LoadScene("Broken", "{\"objects\": [");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // rfind from position 0 is a prefix test: the file and the kind of error are fixed, the
        // parser's own wording is not.
        EXPECT_EQ(std::string(e.what()).rfind("Broken.json: invalid JSON: ", 0), 0u) << e.what();
    }
    // The number starts after 75 characters, hence column 76. It is valid JSON syntax but too
    // large for a double, so it is refused while parsing, before a field type matters.
    EXPECT_EQ(
        LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Linker", "killTarget": 1e400}]}]})"),
        "Level_03.json: invalid JSON: number 1e400 is out of range at line 1, column 76");
}

TEST_F(SceneLoading, AsyncLoadsAndUnloadsCompleteOnALaterFrame) {
    world.AddScene("Core",
                   R"({"objects": [{"name": "Core", "components": [{"type": "Recorder", "label": "core",
        "recordFrames": false}]}]})");
    // The call only queues the work: until a frame runs, the scene cannot be found and the task is
    // pending.
    Task<> load = world.scenes().LoadSceneAsync("Core");
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(world.scenes().GetSceneByName("Core"), nullptr);
    world.RunFrame(); // loaded at the end of this frame
    EXPECT_NE(world.scenes().GetSceneByName("Core"), nullptr);
    // The scene is already present, but its behaviours have not started, and the task waits for
    // that.
    EXPECT_FALSE(load.IsCompleted());
    world.RunFrame(); // its behaviours start; the load completes after Update
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"core:Awake", "core:OnEnable", "core:Start"}));

    Journal().clear();
    Task<> unload = world.scenes().UnloadSceneAsync("Core");
    // Runs as many frames as the unload takes, so the test does not depend on their number.
    world.RunUntilCompleted(unload);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(world.scenes().GetSceneByName("Core"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"core:OnDisable", "core:OnDestroy"}));
}

// The call itself does not throw for an unknown name. The error is kept in the task, Wait rethrows
// it, and the log receives it too.
TEST_F(SceneLoading, AMissingSceneFaultsItsLoadAndIsLogged) {
    Task<> load = world.scenes().LoadSceneAsync("Nowhere");
    world.RunUntilCompleted(load);
    // An ASSERT, so that Wait is reached only with a task that has ended.
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Wait(), SceneLoadError);
    EXPECT_TRUE(world.log().Contains("no such scene \"Nowhere\""));
}

TEST_F(SceneLoading, AwaitingLoadsInSequenceFromACoroutine) {
    world.AddScene("Core", R"({"objects": [{"name": "Core"}]})");
    world.AddScene("Extra", R"({"objects": [{"name": "Extra"}]})");
    std::vector<std::string> steps;
    // The closure is a named local because the coroutine reads its captures again after each
    // await.
    auto boot = [&]() -> Task<> {
        co_await world.scenes().LoadSceneAsync("Core");
        steps.push_back("core " + std::to_string(world.scenes().sceneCount()));
        co_await world.scenes().LoadSceneAsync("Extra");
        steps.push_back("extra " + std::to_string(world.scenes().sceneCount()));
        world.scenes().SetActiveScene("Core");
    };
    Task<> task = boot();
    world.RunUntilCompleted(task);
    // The counts 1 and 2 show that the second load waited for the first and added its scene
    // instead of replacing Core.
    EXPECT_EQ(steps, (std::vector<std::string>{"core 1", "extra 2"}));
    EXPECT_EQ(world.scenes().activeScene()->name(), "Core");
}

TEST_F(SceneLoading, TheBuildListNamesScenesByIndex) {
    world.AddScene("Boot", R"({"objects": [{"name": "Boot"}]})");
    // Only Boot has been registered as a scene; index 0 must load without touching the other
    // entry.
    world.assets().buildScenes({"Boot", "Core"});
    Task<> load = world.scenes().LoadSceneAsync(0);
    world.RunUntilCompleted(load);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(world.scenes().GetSceneByName("Boot")->buildIndex(), 0);
    Task<> outside = world.scenes().LoadSceneAsync(5);
    // Index 5 is past the two entries, so the task is faulted on return, with no frame run.
    EXPECT_TRUE(outside.IsFaulted());
    EXPECT_THROW(outside.Wait(), std::out_of_range);
}

} // namespace
} // namespace Quillon::SceneTests
