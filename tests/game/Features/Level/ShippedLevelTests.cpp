/*
 * Plays the levels of the shipped zone list in order, in one shared LevelTestWorld, and expects
 * each to be in the build list, load with a current sector, end in success and log no errors.
 */
#include "LevelTestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon::Testing {
namespace {

TEST(ShippedLevels, EveryLevelOfTheZoneListLoadsAndPlaysToAWin) {
    LevelTestWorld level(QUILLON_SOURCE_DIR "/assets");
    auto shipped = std::dynamic_pointer_cast<ZoneList>(level.world.assets().GetConfig("ZoneList"));
    ASSERT_NE(shipped, nullptr);
    *level.zoneList = *shipped;
    ASSERT_FALSE(level.zoneList->zones.empty());

    const std::vector<std::string>& build = level.world.assets().buildScenes();
    for (int zone = 0; zone < static_cast<int>(level.zoneList->zones.size()); ++zone) {
        for (int number = 0; number < static_cast<int>(level.zoneList->zones[zone].levels.size()); ++number) {
            level.Load(zone, number);
            const std::string scene = level.sceneName();
            EXPECT_NE(std::find(build.begin(), build.end(), scene), build.end())
                << scene << " is in the build";
            // These two end the whole test on failure, as playing on needs a loaded scene and a
            // current sector; the EXPECT checks let the remaining levels run.
            ASSERT_TRUE(level.IsLoaded(scene));
            ASSERT_NE(level.contexts.game->currentSectorEntity(), nullptr) << scene;

            level.PlayToTheEnd();
            EXPECT_EQ(level.state(), GameState::GameOver) << scene;
            EXPECT_EQ(level.result(), GameResult::Success) << scene;
            EXPECT_EQ(level.world.log().errors(), std::vector<std::string>{}) << scene;
        }
    }
}

} // namespace
} // namespace Quillon::Testing
