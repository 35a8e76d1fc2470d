/*
 * Checks how a zone number that may run past the end of the zone list is turned into a zone, a
 * level order and progress counts, going through the level service of a test world. A test first
 * lays out a zone list in the world, then asks the service about zone numbers. The two progress
 * counts take no arguments but read the current zone and level from the meta context, so a
 * position has to be placed there before they are called.
 */
#include "LevelTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Quillon::Testing {
namespace {

class ZoneMappingTest : public ::testing::Test {
protected:
    // Works only while the service returns a reference to an element of the zone list itself:
    // subtracting the start of the array then gives the element's index. A returned copy would
    // make the subtraction meaningless.
    int MappedIndex(int zoneNumber) {
        return static_cast<int>(&level.levelService->GetZoneForLevel(zoneNumber) -
                                level.zoneList->zones.data());
    }
    // The position the player is at, without loading anything.
    void PlaceAt(int zoneNumber, int levelNumber) {
        const ZoneConfig& zone = level.levelService->GetZoneForLevel(zoneNumber);
        level.contexts.meta->ReplaceCurrentZone(zoneNumber, &zone);
        // The level number indexes the zone's levels unchecked, so callers must pass one that
        // exists in the mapped zone. Both pointers refer into the zone list.
        level.contexts.meta->ReplaceCurrentLevel(levelNumber, &zone.levels[levelNumber]);
    }
    // The scene names of levels 0..n-1 of a zone number, in the order they are played.
    std::vector<std::string> PlayOrder(int zoneNumber) {
        const ZoneConfig& zone = level.levelService->GetZoneForLevel(zoneNumber);
        std::vector<std::string> order;
        for (int i = 0; i < static_cast<int>(zone.levels.size()); ++i) {
            order.push_back(level.levelService->GetRandomLevel(zoneNumber, i, zone).sceneName);
        }
        return order;
    }

    LevelTestWorld level;
};

TEST_F(ZoneMappingTest, PlaysEveryZoneOnceThenLoopsOverTheTail) {
    // The tail is zones 2 to 4, three long. Zone 7 therefore maps to 2 + (7 - 2) % 3 = 4, and zone
    // 8 wraps around to 2 + 6 % 3 = 2.
    level.SetZoneSizes({1, 1, 1, 1, 1}, 2);
    struct Case {
        int zone;
        int expected;
    };
    // Only the first element names Case; the element type of the braced list is deduced from it
    // and the others convert to it.
    for (auto [zone, expected] :
         {Case{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {6, 3}, {7, 4}, {8, 2}}) {
        EXPECT_EQ(MappedIndex(zone), expected) << "zone " << zone;
    }
}

TEST_F(ZoneMappingTest, ClampsTheLevelNumberToTheZone) {
    level.SetZoneSizes({10, 2}, 0);
    const ZoneConfig& large = level.zoneList->zones[0];
    const ZoneConfig& small = level.zoneList->zones[1];
    struct Case {
        const ZoneConfig* zone;
        int levelNumber;
        int expected;
    };
    // Numbers below the zone become 0 and numbers above it become size - 1, so 99 of 10 levels
    // gives 9 and 3 of 2 levels gives 1.
    for (auto [zone, levelNumber, expected] : {Case{&large, -3, 0},
                                               {&large, 0, 0},
                                               {&large, 4, 4},
                                               {&large, 9, 9},
                                               {&large, 99, 9},
                                               {&small, 3, 1}}) {
        EXPECT_EQ(level.levelService->GetClampedLevelNumber(*zone, levelNumber), expected)
            << "level " << levelNumber << " of a zone of " << zone->levels.size();
    }
}

TEST_F(ZoneMappingTest, CountsLoopPassesAndEveryLevelPlayedBefore) {
    // The first round holds 4 + 5 + 6 = 15 levels and each later pass 5 + 6 = 11. Zone 5 is pass
    // (5 - 1) / 2 = 2 at list zone 1, so level 4 there has 15 + 11 + 4 = 30 levels before it.
    level.SetZoneSizes({4, 5, 6}, 1);
    struct Case {
        int zone;
        int levelNumber;
        int loopCount;
        int completed;
    };
    for (auto [zone, levelNumber, loopCount, completed] : {Case{0, 0, 0, 0},
                                                           {0, 3, 0, 3},
                                                           {2, 1, 0, 10},
                                                           {3, 0, 1, 15}, // zone 3 plays zone 1 again
                                                           {4, 2, 1, 22},
                                                           {5, 4, 2, 30}}) {
        PlaceAt(zone, levelNumber);
        EXPECT_EQ(level.levelService->ZoneLoopCount(), loopCount) << "zone " << zone;
        EXPECT_EQ(level.levelService->GetTotalCompletedLevels(), completed)
            << "zone " << zone << " level " << levelNumber;
    }
}

TEST_F(ZoneMappingTest, CountsAndShufflesAtTheLastZoneNumberWithoutOverflowing) {
    level.SetZoneSizes({4, 5, 6}, 1, /*loopRandom*/ true);
    // Pass 1073741822 over zones 1 and 2, at zone 2: 15 + 1073741821 * 11 + 5 levels before it.
    PlaceAt(2147483646, 3);
    EXPECT_EQ(level.levelService->ZoneLoopCount(), 1073741822);
    // The 23 levels beyond the full passes are 15 + 5 + the 3 of the current zone. The sum does
    // not fit in 32 bits, so a count kept in an int would fail here.
    EXPECT_EQ(level.levelService->GetTotalCompletedLevels(), 11811160054);

    level.SetZoneSizes({2, 8}, 1, /*loopRandom*/ true);
    // Pass 2147483645: the shuffle's hash indices run past the int range.
    const std::vector<std::string> order = PlayOrder(2147483646);
    const std::vector<std::string> listed = PlayOrder(1);
    // The three-iterator form reads as many elements from listed as order has. Both come from list
    // zone 1, so both hold eight names.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), listed.begin()));
}

TEST_F(ZoneMappingTest, ALoopedZoneIsShuffledTheSameWayWithinAPassAndDifferentlyInTheNext) {
    level.SetZoneSizes({2, 8}, 1, /*loopRandom*/ true);
    // Zone numbers 2 and 3 are passes 1 and 2 over zone 1.
    const std::vector<std::string> firstPass = PlayOrder(2);
    // Asking again must give the same answer, so the order may depend only on the zone number and
    // the list, not on a generator that moves on with each call.
    EXPECT_EQ(PlayOrder(2), firstPass);
    const std::vector<std::string> secondPass = PlayOrder(3);
    EXPECT_NE(secondPass, firstPass);

    // Read straight from the configuration rather than through the service, so that the
    // first-round check below compares against an independent order.
    std::vector<std::string> listed;
    for (const LevelConfig& config : level.zoneList->zones[1].levels) {
        listed.push_back(config.sceneName);
    }
    EXPECT_NE(firstPass, listed) << "a loop pass is shuffled";
    for (const auto& order : {firstPass, secondPass}) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), listed.begin())) << "every level once";
    }
    EXPECT_EQ(PlayOrder(1), listed) << "the first round keeps the list order";
}

TEST_F(ZoneMappingTest, WithoutLoopRandomLoopedZonesKeepTheListOrder) {
    // The tail is the single zone 1, so zone numbers 2 and 3 both map to it and differ only in
    // their pass.
    level.SetZoneSizes({2, 8}, 1, /*loopRandom*/ false);
    EXPECT_EQ(PlayOrder(2), PlayOrder(1));
    EXPECT_EQ(PlayOrder(3), PlayOrder(1));
}

TEST_F(ZoneMappingTest, ZoneListsThatCannotBePlayedFailWithTheirFieldNamed) {
    struct Case {
        std::vector<int> sizes;
        int loopAgainFrom;
        int zone;
        const char* message;
    };
    // A loopAgainFrom equal to the zone count would leave an empty tail to loop over, which is why
    // 2 is refused for two zones. The last case has a valid list and fails on the zone number
    // alone.
    const std::vector<Case> cases{
        {{}, 0, 0, "ZoneList \"ZoneList\": field \"zones\" is empty"},
        {{3, 3},
         2,
         2,
         "ZoneList \"ZoneList\": field \"loopAgainFrom\" is 2; it must be at least 0 and less than "
         "the 2 zones"},
        {{3, 3}, -1, 5, "field \"loopAgainFrom\" is -1"},
        {{3}, 0, -1, "LevelService: zone number -1 is negative"},
    };
    for (const Case& c : cases) {
        // Stays outside the try block, so the expected error has to come from the lookup and not
        // from setting up the list.
        level.SetZoneSizes(c.sizes, c.loopAgainFrom);
        try {
            level.levelService->GetZoneForLevel(c.zone);
            ADD_FAILURE() << "no error for zone " << c.zone;
        } catch (const std::exception& error) {
            // Looks for a substring, because some cases give only the telling part of the message.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }

    level.SetZones({{"A"}, {}}, 0, false);
    const ZoneConfig& empty = level.zoneList->zones[1];
    // The inner catch checks the text and rethrows, and the outer macro then checks the type. The
    // level number is clamped inside the same try, so clamping an empty zone must not fail with a
    // different message.
    EXPECT_THROW(
        {
            try {
                level.levelService->GetRandomLevel(1, level.levelService->GetClampedLevelNumber(empty, 0),
                                                   empty);
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "ZoneList \"ZoneList\": zones[1] has no levels");
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace Quillon::Testing
