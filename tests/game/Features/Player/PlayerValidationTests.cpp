/*
 * Writes a tiny asset tree with one player config into a temporary directory, runs the asset
 * validator over it and compares the messages about that file with the expected ones. The
 * comparison covers exact wording and order.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

TEST(PlayerValidation, ReportsPlayerTuningThatCannotWorkAndAcceptsTheRest) {
    struct Case {
        std::string fields;
        std::vector<std::string> problems;
    };
    // The first case sits on accepted limits, a spread of 0 and a dumping of 1. The second breaks
    // five fields at once and expects one message for each, so validation must not stop at the
    // first problem.
    const std::vector<Case> cases{
        {R"("weaponConfig": {"shootInterval": 0.1, "spread": 0}, "crosshairConfig": {"dumping": 1})", {}},
        {R"("weaponConfig": {"shootInterval": 0, "sphereCastRadius": -1, "spread": -0.5, "hitExplosionDuration": -2},
            "crosshairConfig": {"dumping": 1.5})",
         {R"(field "weaponConfig.shootInterval" is 0; it must be above 0 (the gun would fire on every step))",
          R"(field "weaponConfig.sphereCastRadius" is -1; it must be 0 or more)",
          R"(field "weaponConfig.hitExplosionDuration" is -2; it must be 0 or more)",
          R"(field "weaponConfig.spread" is -0.5; it must be 0 or more)",
          R"(field "crosshairConfig.dumping" is 1.5; it must lie between 0 and 1 (a share of the distance per frame))"}},
    };
    for (const Case& c : cases) {
        TempDirectory root;
        std::filesystem::create_directories(root.path() / "config");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the validator reads it.
        std::ofstream(root.path() / "build.json") << R"({"scenes": []})";
        const std::string file = (root.path() / "config" / "PlayerConfig.json").string();
        std::ofstream(file) << R"({"type": "PlayerConfig", )" + c.fields + "}";
        std::vector<std::string> found;
        for (const std::string& error : ValidateAssets(root.path().string())) {
            // Keeps only messages that start with this file's path, then cuts off the path and the
            // two characters of ": ".
            if (error.rfind(file + ": ", 0) == 0) {
                found.push_back(error.substr(file.size() + 2));
            }
        }
        EXPECT_EQ(found, c.problems) << c.fields;
    }
}

} // namespace
} // namespace Quillon::Testing
