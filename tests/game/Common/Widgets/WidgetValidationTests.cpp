/*
 * Writes small asset folders to a temporary directory, runs the asset validator on them and
 * compares the problems found with an exact list. One test covers widget components in a scene,
 * the other random-number behaviours on an animator state. Valid entries sit beside the broken
 * ones, so a needless report fails a test just as a lost one does.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillon {
namespace {

TEST(WidgetValidation, SheetsOfNoTilesFramesOutsideTheSheetAndUpsideDownRangesAreReported) {
    Testing::TempDirectory folder;
    // These folders are made first because writing a file such as scenes/Boot.json needs its
    // directory to exist.
    for (const char* dir : {"scenes", "templates", "config"}) {
        std::filesystem::create_directories(folder.path() / dir);
    }
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    // "Good" keeps within its 2 * 2 = 4 tiles and must add nothing to the list. The other four
    // objects each break at least one rule, and "Flat" is nested so that its report has to carry
    // the path "Menu/Flat".
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": [
        {"name": "Good", "components": [{"type": "RawImage"},
            {"type": "UISpriteAnimation", "uvTieX": 2, "uvTieY": 2, "fps": 10, "framesCount": 3, "startingFrame": 1}]},
        {"name": "Menu", "children": [{"name": "Flat", "components": [{"type": "RawImage"},
            {"type": "UISpriteAnimation", "uvTieX": 0, "uvTieY": 3, "fps": 10}]}]},
        {"name": "Burst", "components": [{"type": "RawImage"},
            {"type": "UISpriteAnimationControlled", "uvTieX": 2, "uvTieY": 2, "fps": 0, "spritesCount": 9}]},
        {"name": "Water", "components": [{"type": "SpriteAnimation", "uvTieX": 2, "startingFrame": 5}]},
        {"name": "Trees", "components": [{"type": "TransformRandomizer", "minScale": [2, 1, 1], "maxScale": [1, 1, 1]}]}
    ]})");
    const std::string file = folder.path().string() + "/scenes/Boot.json";
    const auto problems = Testing::ProblemsIn(ValidateAssets(folder.path().string()), file);
    // "Burst" gives two messages, since one problem doesn't end the checks on a component. "Water"
    // sets no uvTieY, which counts as 1, so its sheet has 2 * 1 = 2 tiles. "Trees" is reported for
    // x alone, as its y and z limits are equal.
    const std::vector<std::string> expected{
        R"(object "Menu/Flat": UISpriteAnimation: "uvTieX" and "uvTieY" must be 1 or more (got 0 x 3); the sheet plays as one tile)",
        R"(object "Burst": UISpriteAnimationControlled: "fps" must be above 0; the animation never advances)",
        R"(object "Burst": UISpriteAnimationControlled: "spritesCount" 9 runs past the 4 tiles of the sheet)",
        R"(object "Water": SpriteAnimation: "startingFrame" 5 is outside the 2 tiles of the sheet)",
        R"(object "Trees": TransformRandomizer: "minScale.x" is above "maxScale.x"; the range is read the other way round)",
    };
    // The vectors must match in order too: objects as they stand in the scene, then the messages
    // within each object.
    EXPECT_EQ(problems, expected);
}

TEST(WidgetValidation, UpsideDownRandomRangesOnAnimatorStatesAreReported) {
    Testing::TempDirectory folder;
    for (const char* dir : {"scenes", "templates", "config", "animators"}) {
        std::filesystem::create_directories(folder.path() / dir);
    }
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    // The build list names this scene, so it exists, but it is empty because the animator file is
    // what this test is about.
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    // The integer range 4 to 1 is upside down and gives the one expected message; the float range
    // 0 to 2 is in order and gives none.
    Testing::WriteFile(folder.path() / "animators/Crowd.json",
                       R"({"parameters": [{"name": "Pick", "type": "int"}],
        "entry": "Idle", "states": [{"name": "Idle", "behaviours": [
            {"type": "SetRandomInt", "propertyName": "Pick", "min": 4, "max": 1},
            {"type": "SetRandomFloat", "propertyName": "Pick", "min": 0, "max": 2}]}]})");
    const std::string file = folder.path().string() + "/animators/Crowd.json";
    const auto problems = Testing::ProblemsIn(ValidateAssets(folder.path().string()), file);
    EXPECT_EQ(
        problems,
        std::vector<std::string>{
            R"(state "Idle": SetRandomInt: "min" is above "max"; the range is read the other way round)"});
}

} // namespace
} // namespace Quillon
