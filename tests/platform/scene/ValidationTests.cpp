/*
 * Runs the asset validator over real files in a temporary folder and compares its complete list of
 * messages, text and order included. The fixture writes a small folder that passes, and tests
 * overwrite or add single files to break one thing at a time. Further tests register their own
 * rules for configurations, object trees or whole scenes, validate, and unregister them by name.
 * Rules are registered through free functions rather than on the fixture, so one that stays behind
 * would also run in later tests.
 */
#include "TestBehaviours.h"
#include "platform/scene/AssetValidator.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Quillon::SceneTests {
namespace {

// An asset folder of its own per test, removed afterwards.
class Validation : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so two different tests do not write into each
        // other's files.
        root = std::filesystem::temp_directory_path() /
               ("quillon-validation-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown did not run then and
        // stale files would add messages.
        std::filesystem::remove_all(root);
        // The folders must exist before the first Write, because an output stream creates a file
        // but no missing directories.
        for (const char* folder : {"scenes", "templates", "config"}) {
            std::filesystem::create_directories(root / folder);
        }
        Write("build.json", R"({"scenes": ["Boot", "Level_01"]})");
        Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
        // This scene refers to both the template and the configuration below, so the valid folder
        // also covers references between files.
        Write("scenes/Level_01.json", R"({"objects": [{"name": "Stage", "components": [
            {"type": "Linker", "prefab": {"template": "Zombie"}, "config": {"config": "Fast"}}]}]})");
        Write("templates/Zombie.json", R"({"name": "Zombie", "components": [{"type": "Counter"}]})");
        Write("config/Fast.json", R"({"type": "TestConfig", "speed": 3})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Opening the stream truncates an existing file, which lets a test replace one from SetUp. The
    // temporary stream closes at the end of the statement, so the text is on disk before
    // validation reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }

    std::filesystem::path root;
};

TEST_F(Validation, AGoodAssetFolderHasNoErrors) {
    EXPECT_EQ(ValidateAssets(root.string()), std::vector<std::string>{});
}

TEST_F(Validation, ReportsEveryBrokenFileOnce) {
    Write("templates/Zombie.json", R"({"name": "Zombie", "components": [{"type": "Counter", "hp": 1}]})");
    Write("config/Fast.json", R"({"type": "TestConfig", "speed": "fast"})");
    Write("scenes/Boot.json", R"({"objects": [{"name": "Boot", "components": [{"type": "Ghost"}]}]})");
    Write("build.json", R"({"scenes": ["Boot", "Level_01", "Level_02"]})");
    const std::string r = root.string();
    // The order is part of the check: configurations, templates, scenes, then the build list.
    // Level_01 uses both the broken template and the broken configuration, yet it gets no message
    // of its own.
    EXPECT_EQ(
        ValidateAssets(r),
        (std::vector<std::string>{
            r + "/config/Fast.json: field \"speed\": expected a number, got \"fast\"",
            r + "/templates/Zombie.json: object \"Zombie\": component \"Counter\": unknown field \"hp\"",
            r + "/scenes/Boot.json: object \"Boot\": unknown component type \"Ghost\"",
            r + "/build.json: scene \"Level_02\" has no file " + r + "/scenes/Level_02.json",
        }));
}

TEST_F(Validation, AnEmptyBuildListIsReported) {
    Write("build.json", R"({"scenes": []})");
    EXPECT_EQ(
        ValidateAssets(root.string()),
        std::vector<std::string>{
            root.string() + "/build.json: field \"scenes\" is empty; its first scene is the boot scene"});
}

TEST_F(Validation, RunsTheRegisteredConfigurationChecksOnEveryConfigurationThatLoads) {
    Write("config/Slow.json", R"({"type": "TestConfig", "speed": -1})");
    AddConfigValidationRule("speeds are positive", [](const std::string& file, ConfigAsset& config,
                                                      AssetDatabase& assets,
                                                      std::vector<std::string>& errors) {
        // The rule receives configurations as their base type, so the cast picks out the ones it
        // understands. Fast has speed 3 and passes; Slow has -1 and is reported.
        if (auto* test = dynamic_cast<TestConfig*>(&config); test != nullptr && test->speed <= 0) {
            // The cast to int makes the text "-1" rather than "-1.000000".
            errors.push_back(file + ": field \"speed\" is " + std::to_string(static_cast<int>(test->speed)) +
                             (assets.HasScene("Level_01") ? "" : "; no level"));
        }
    });
    const auto errors = ValidateAssets(root.string());
    // Removed before the check, using the same name it was added under.
    RemoveConfigValidationRule("speeds are positive");
    EXPECT_EQ(errors, std::vector<std::string>{root.string() + "/config/Slow.json: field \"speed\" is -1"});
}

TEST_F(Validation, RunsTheRegisteredDesignerChecks) {
    AddValidationRule("stages need a kill target", [](const std::string& file, SceneObject& root,
                                                      std::vector<std::string>& errors) {
        for (Linker* linker : root.GetComponentsInChildren<Linker>(true)) {
            // Stage's file sets no kill target, so the default of 0 triggers the message. The Boot
            // scene and the Zombie template hold no Linker and pass.
            if (linker->killTarget <= 0) {
                errors.push_back(file + ": object \"" + linker->sceneObject().path() + "\": no kill target");
            }
        }
    });
    const auto errors = ValidateAssets(root.string());
    RemoveValidationRule("stages need a kill target");
    EXPECT_EQ(errors, std::vector<std::string>{root.string() +
                                               "/scenes/Level_01.json: object \"Stage\": no kill target"});
}

TEST_F(Validation, SceneRulesSeeEveryRootOfASceneAtOnceAndNoTemplate) {
    Write("scenes/Level_01.json", R"({"objects": [{"name": "Route"}, {"name": "Checkpoints", "children": [
        {"name": "Stop"}]}]})");
    std::vector<std::string> seen;
    AddSceneValidationRule("roots together", [&](const std::string& file, std::span<SceneObject* const> roots,
                                                 std::vector<std::string>& errors) {
        std::string names;
        for (SceneObject* object : roots) {
            // The comma goes in front of every name but the first, which gives
            // "Route,Checkpoints".
            names += (names.empty() ? "" : ",") + object->name();
        }
        seen.push_back(names);
        if (roots.size() > 1) {
            errors.push_back(file + ": " + names);
        }
    });
    const auto errors = ValidateAssets(root.string());
    RemoveSceneValidationRule("roots together");
    // One entry per scene, in build order: Stop is a child and not a root, and the Zombie template
    // does not appear.
    EXPECT_EQ(seen, (std::vector<std::string>{"Boot", "Route,Checkpoints"}));
    EXPECT_EQ(errors, std::vector<std::string>{root.string() + "/scenes/Level_01.json: Route,Checkpoints"});
}

TEST_F(Validation, ValidatingRunsNoBehaviour) {
    // The journal is shared by the whole test program, so lines from earlier tests have to go
    // first.
    Journal().clear();
    // A Recorder would write a line on Awake, so an empty journal shows that loading the scene for
    // validation did not start it.
    Write("scenes/Boot.json", R"({"objects": [{"name": "Boot", "components": [{"type": "Recorder"}]}]})");
    ValidateAssets(root.string());
    EXPECT_TRUE(Journal().empty());
}

} // namespace
} // namespace Quillon::SceneTests
