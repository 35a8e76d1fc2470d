/*
 * Runs ValidateAssets on a small temporary asset folder and compares its messages word for word.
 * The fixture writes a build list and two scenes that are valid, so the problems reported come
 * from what a test writes over them. The zone list is left out of the fixture, so a test must
 * write it before validating.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// An asset folder with a boot scene and one level scene, and the zone list each case writes.
class ZoneListValidation : public ::testing::Test {
protected:
    // The folders come first because opening an output file does not create missing directories,
    // and Write does not report a failed open.
    ZoneListValidation() {
        for (const char* folder : {"scenes", "config"}) {
            std::filesystem::create_directories(root() / folder);
        }
        Write("build.json", R"({"scenes": ["Boot", "Level1"]})");
        Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
        Write("scenes/Level1.json", R"({"objects": [{"name": "Board"}]})");
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before validation reads it. An existing file is replaced, which lets the cases reuse one
    // path.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root() / file) << text; }
    std::filesystem::path root() const { return directory.path(); }

    TempDirectory directory;
};

TEST_F(ZoneListValidation, ReportsEveryZoneListProblemWithItsFileAndField) {
    struct Case {
        const char* zoneList;
        std::vector<std::string> problems;
    };
    // The first case is valid and expects no problems. With one zone the only index allowed for
    // loopAgainFrom is 0, so 1 and -1 test both sides of the range.
    const std::vector<Case> cases{
        {R"({"type": "ZoneList", "zones": [{"levels": [{"sceneName": "Level1"}]}]})", {}},
        {R"({"type": "ZoneList", "zones": []})", {"field \"zones\" is empty"}},
        {R"({"type": "ZoneList", "zones": [{"levels": [{"sceneName": "Level1"}]}, {"levels": []}]})",
         {"field \"zones[1].levels\" is empty"}},
        {R"({"type": "ZoneList", "zones": [{"levels": [{"sceneName": "Level1"}, {"sceneName": "Gone"},
                                                       {"sceneName": ""}]}]})",
         {"field \"zones[0].levels[1].sceneName\": no scene \"Gone\" (no file " +
              (root() / "scenes" / "Gone.json").string() + ")",
          "field \"zones[0].levels[2].sceneName\" is empty"}},
        {R"({"type": "ZoneList", "loopAgainFrom": 1, "zones": [{"levels": [{"sceneName": "Level1"}]}]})",
         {"field \"loopAgainFrom\" is 1; it must be at least 0 and less than the 1 zones"}},
        {R"({"type": "ZoneList", "loopAgainFrom": -1, "zones": [{"levels": [{"sceneName": "Level1"}]}]})",
         {"field \"loopAgainFrom\" is -1; it must be at least 0 and less than the 1 zones"}},
    };
    const std::string file = (root() / "config" / "ZoneList.json").string();
    for (const Case& c : cases) {
        Write("config/ZoneList.json", c.zoneList);
        std::vector<std::string> expected;
        for (const std::string& problem : c.problems) {
            expected.push_back(file + ": " + problem);
        }
        // Whole vectors are compared, so an extra message or a different order fails as well.
        EXPECT_EQ(ValidateAssets(root().string()), expected) << c.zoneList;
    }
}

TEST_F(ZoneListValidation, AnEmptyBuildListAndAMissingBuildSceneAreReportedBesideTheZoneList) {
    // Replaces the fixture's build list. The expected order puts the zone list problem before the
    // one in build.json.
    Write("build.json", R"({"scenes": []})");
    Write("config/ZoneList.json",
          R"({"type": "ZoneList", "zones": [{"levels": [{"sceneName": "Level2"}]}]})");
    const std::string r = root().string();
    EXPECT_EQ(
        ValidateAssets(r),
        (std::vector<std::string>{
            r +
                "/config/ZoneList.json: field \"zones[0].levels[0].sceneName\": no scene \"Level2\" (no "
                "file " +
                r + "/scenes/Level2.json)",
            r + "/build.json: field \"scenes\" is empty; its first scene is the boot scene",
        }));
}

} // namespace
} // namespace Quillon::Testing
