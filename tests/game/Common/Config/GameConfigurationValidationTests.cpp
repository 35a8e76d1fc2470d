/*
 * Runs the duplicate check over two game configurations, one built from JSON text with known
 * repeats and the one shipped in the source tree, expecting one message per repeated entry from
 * the first and none from the second.
 */
#include "game/Common/Config/GameConfiguration.h"
#include "game/Common/Config/GameConfigurationValidation.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {
namespace {

TEST(GameConfigurationValidation, ASecondConfigurationOfAKindAlreadyListedIsReportedWithBothPlaces) {
    SceneManager scenes("/nonexistent-test-assets");
    scenes.assets().AddConfigText("CameraConfig", R"({"type": "CameraConfig"})");
    scenes.assets().AddConfigText("OtherCamera", R"({"type": "CameraConfig", "blendDuration": 1})");
    scenes.assets().AddConfigText("InputConfig", R"({"type": "InputConfig"})");
    // Index 2 is another asset of the first entry's type and index 3 is the very same asset again.
    // Both are reported against index 0, the first of the kind, not against each other.
    scenes.assets().AddConfigText("GameConfiguration", R"({"type": "GameConfiguration", "configs": [
        {"config": "CameraConfig"}, {"config": "InputConfig"}, {"config": "OtherCamera"}, {"config": "CameraConfig"}]})");
    auto configuration =
        std::dynamic_pointer_cast<GameConfiguration>(scenes.assets().GetConfig("GameConfiguration"));
    ASSERT_NE(configuration, nullptr);

    EXPECT_EQ(GameConfigurationProblems(*configuration),
              (std::vector<std::string>{"field \"configs[2]\" (\"OtherCamera\") is of the same kind as "
                                        "configs[0] (\"CameraConfig\"): each "
                                        "kind of tuning is listed once",
                                        "field \"configs[3]\" (\"CameraConfig\") is of the same kind as "
                                        "configs[0] (\"CameraConfig\"): each "
                                        "kind of tuning is listed once"}));
}

TEST(GameConfigurationValidation, TheShippedConfigurationListsEachKindOnce) {
    SceneManager scenes(QUILLON_SOURCE_DIR "/assets");
    auto configuration =
        std::dynamic_pointer_cast<GameConfiguration>(scenes.assets().GetConfig("GameConfiguration"));
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(GameConfigurationProblems(*configuration), std::vector<std::string>{});
    // An empty list would pass the check above with no problems, so a minimum of 8 entries shows
    // that the configuration really was read with its contents.
    EXPECT_GE(configuration->configs.size(), 8u);
}

} // namespace
} // namespace Quillon
