/*
 * Checks when key pickups are on offer, first through the bare rule over a table of counts and
 * then on a loaded level. There the key's object is already inactive when the load returns, before
 * a step or frame has run, while the coin pickup stays active.
 */
#include "CollectibleWorld.h"

#include "game/Features/Collectibles/EnableKeySystem.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(KeyPickups, ShowOnlyOnEveryNthCompletedLevelWhileFewerThanThreeKeysAreBanked) {
    struct Case {
        std::int64_t completed;
        int numLevelsForKeys;
        int keys;
        bool stay;
    };
    for (const Case& c : {
             // With an interval of 3, six completed levels offer keys and seven do not. Zero
             // completed levels count as a multiple too, and an interval of zero or below offers
             // none.
             Case{6, 3, 2, true},
             {6, 3, 3, false},
             {6, 3, 4, false},
             {7, 3, 2, false},
             {0, 3, 0, true},
             {9, 3, 0, true},
             {6, 0, 0, false},
             {6, -3, 0, false},
             {0, 0, 0, false},
         }) {
        EXPECT_EQ(KeyPickupsStay(c.completed, c.numLevelsForKeys, c.keys), c.stay)
            << c.completed << " completed, every " << c.numLevelsForKeys << ", " << c.keys << " keys";
    }
}

TEST(KeyPickups, AreHiddenAsTheLevelLoadsWhenItOffersNoKeys) {
    struct Case {
        int numLevelsForKeys;
        int level;
        int bankedKeys;
        bool keyShown;
    };
    // Zones of four levels: zone 1, level 2 comes after 6 completed levels, level 3 after 7.
    for (const Case& c : {Case{3, 2, 2, true}, {3, 2, 3, false}, {3, 3, 2, false}, {0, 2, 0, false}}) {
        CollectibleWorld world(c.numLevelsForKeys);
        world.Resources().Add(ResourceType::Key, c.bankedKeys);
        world.Load(1, c.level);
        // Guards the table's premise: level 2 gives 4 + 2 = 6, a multiple of 3, and level 3 gives
        // 7, so the third case loses its key to the level and not to the bank.
        ASSERT_EQ(world.level->levelService->GetTotalCompletedLevels(), 4 + c.level);
        EXPECT_EQ(world.Object("KeyPickup").activeSelf(), c.keyShown)
            << "every " << c.numLevelsForKeys << ", level " << c.level << ", " << c.bankedKeys << " keys";
        EXPECT_TRUE(world.Object("CoinPickup").activeSelf()) << "other pickups always show";
    }
}

} // namespace
} // namespace Quillon::Testing
