/*
 * Checks the arithmetic behind looping zones directly on a progression object, with no world or
 * contexts around it. Each test builds a zone list from level counts, wraps it in a progression
 * and compares indices, passes, level counts and play orders with worked values. An unusable list
 * is refused when the progression is constructed, while an empty zone or a level outside its zone
 * fails only when that level is asked for. Clamping and the check for playable zone numbers are
 * static and need no progression.
 */
#include "game/Features/Level/ZoneList.h"
#include "game/Features/Level/ZoneProgression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Zones of `counts[i]` levels named "Z<i>L<j>".
ZoneList Zones(const std::vector<int>& counts, int loopAgainFrom, bool loopRandom = false) {
    // A count of 0 gives a zone without levels, which one test relies on. Zone and level indices
    // are part of every name, so a name tells exactly which level was played.
    ZoneList list;
    // The error messages quote this name, so the expected texts below depend on it.
    list.assetName("Zones");
    list.loopAgainFrom = loopAgainFrom;
    list.loopRandom = loopRandom;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ZoneConfig zone;
        for (int j = 0; j < counts[i]; ++j) {
            zone.levels.push_back(LevelConfig{"Z" + std::to_string(i) + "L" + std::to_string(j)});
        }
        list.zones.push_back(std::move(zone));
    }
    return list;
}

// The scene names of a zone number's levels in the order they are played.
std::vector<std::string> PlayOrder(const ZoneProgression& progression, int zoneNumber) {
    // The zone passed on must be the one this number maps to: the number selects the pass and the
    // zone supplies the levels.
    const ZoneConfig& zone = progression.ZoneFor(zoneNumber);
    std::vector<std::string> order;
    for (int i = 0; i < static_cast<int>(zone.levels.size()); ++i) {
        order.push_back(progression.RandomLevel(zoneNumber, i, zone).sceneName);
    }
    return order;
}

TEST(ZoneProgression, PlaysEveryZoneOnceThenLoopsOverTheTail) {
    const ZoneList list = Zones({1, 1, 1, 1, 1}, 2);
    // The progression hands out references into this list, as the address check below shows, so
    // the list has to outlive it.
    const ZoneProgression progression(list);
    struct Case {
        int zoneNumber;
        int index;
        int pass;
    };
    // Passes truncate toward zero, so the zones before the tail are in pass 0 as well.
    for (auto [zoneNumber, index, pass] : {Case{0, 0, 0},
                                           {1, 1, 0},
                                           {2, 2, 0},
                                           {4, 4, 0},
                                           {5, 2, 1},
                                           {6, 3, 1},
                                           {7, 4, 1},
                                           {8, 2, 2},
                                           {2147483646, 3, 715827881}}) {
        EXPECT_EQ(progression.ZoneIndex(zoneNumber), index) << "zone " << zoneNumber;
        // Compares addresses, not contents, so a returned copy of the right zone would fail.
        EXPECT_EQ(&progression.ZoneFor(zoneNumber), &list.zones[index]) << "zone " << zoneNumber;
        EXPECT_EQ(progression.LoopPass(zoneNumber), pass) << "zone " << zoneNumber;
    }
    EXPECT_THROW(progression.ZoneIndex(-1), std::invalid_argument);
}

TEST(ZoneProgression, CountsEveryLevelPlayedBeforeAPositionInSixtyFourBits) {
    const ZoneList list = Zones({4, 5, 6}, 1);
    const ZoneProgression progression(list);
    struct Case {
        int zoneNumber;
        int levelNumber;
        std::int64_t completed;
    };
    // Zone 4 level 2 comes after the first round of 15 levels and the 5 of zone 1's second play,
    // so 15 + 5 + 2 = 22. The last row exceeds 32 bits, which is why the expected value is a
    // 64-bit integer.
    for (auto [zoneNumber, levelNumber, completed] : {Case{0, 0, 0},
                                                      {0, 3, 3},
                                                      {1, 0, 4},
                                                      {2, 1, 10},
                                                      {3, 0, 15}, // zone 3 plays zone 1 again
                                                      {4, 2, 22},
                                                      {5, 4, 30},
                                                      {2147483646, 3, 11811160054}}) {
        EXPECT_EQ(progression.CompletedLevels(zoneNumber, levelNumber), completed)
            << "zone " << zoneNumber << " level " << levelNumber;
    }
}

TEST(ZoneProgression, ClampsTheLevelNumberToTheZone) {
    const ZoneList list = Zones({10, 2}, 0);
    struct Case {
        int zoneIndex;
        int levelNumber;
        int expected;
    };
    // The largest int is included so that clamping cannot depend on adding to the level number,
    // which would overflow.
    for (auto [zoneIndex, levelNumber, expected] : {Case{0, -3, 0},
                                                    {0, 0, 0},
                                                    {0, 9, 9},
                                                    {0, 99, 9},
                                                    {0, std::numeric_limits<int>::max(), 9},
                                                    {1, 3, 1}}) {
        EXPECT_EQ(ZoneProgression::ClampedLevelNumber(list.zones[zoneIndex], levelNumber), expected)
            << "level " << levelNumber << " of zone " << zoneIndex;
    }
}

TEST(ZoneProgression, ALoopedZoneIsShuffledThePassesOwnWayOnlyWithLoopRandom) {
    const ZoneList shuffled = Zones({2, 8}, 1, /*loopRandom*/ true);
    const ZoneProgression progression(shuffled);
    const std::vector<std::string> listed = PlayOrder(progression, 1);
    // Spelled out in full, because this order is the reference for every comparison that follows.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Z1L0", "Z1L1", "Z1L2", "Z1L3", "Z1L4", "Z1L5", "Z1L6", "Z1L7"}))
        << "the first round keeps the list order";
    const std::vector<std::string> firstPass = PlayOrder(progression, 2);
    EXPECT_EQ(PlayOrder(progression, 2), firstPass) << "a replayed pass has the same order";
    EXPECT_NE(firstPass, listed);
    // The shuffle is repeatable, so this inequality cannot fail by chance from run to run.
    EXPECT_NE(PlayOrder(progression, 3), firstPass) << "the next pass has its own";
    // With a tail of one zone the pass is the zone number minus 1, so the last number reaches pass
    // 2147483645. Each order must still contain all eight levels exactly once.
    for (int zoneNumber : {2, 3, 2147483646}) {
        const std::vector<std::string> order = PlayOrder(progression, zoneNumber);
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), listed.begin())) << "zone " << zoneNumber;
    }

    const ZoneList ordered = Zones({2, 8}, 1, /*loopRandom*/ false);
    const ZoneProgression inOrder(ordered);
    EXPECT_EQ(PlayOrder(inOrder, 2), PlayOrder(inOrder, 1));
    EXPECT_EQ(PlayOrder(inOrder, 3), PlayOrder(inOrder, 1));
}

TEST(ZoneProgression, AZoneListThatCannotBePlayedIsRefusedWhenTheProgressionIsMade) {
    struct Case {
        std::vector<int> counts;
        int loopAgainFrom;
        const char* message;
    };
    // The range-based loop keeps this temporary vector alive until it ends, so the references to
    // its cases stay valid.
    for (const Case& c : std::vector<Case>{
             {{}, 0, "ZoneList \"Zones\": field \"zones\" is empty"},
             {{3, 3},
              2,
              "ZoneList \"Zones\": field \"loopAgainFrom\" is 2; it must be at least 0 and less than the 2 "
              "zones"},
             {{3},
              -1,
              "ZoneList \"Zones\": field \"loopAgainFrom\" is -1; it must be at least 0 and less than the 1 "
              "zones"},
         }) {
        const ZoneList list = Zones(c.counts, c.loopAgainFrom);
        try {
            // Construction alone must throw; no zone is looked up.
            ZoneProgression progression(list);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            // Compares the whole message, including the count and the plural "zones" for a list of
            // one.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ZoneProgression, ALevelOfAZoneWithoutLevelsOrOutsideTheZoneIsAnError) {
    // One empty zone does not make the list unusable: construction succeeds and zone 0 can still
    // be played.
    const ZoneList list = Zones({1, 0}, 0);
    const ZoneProgression progression(list);
    try {
        progression.RandomLevel(1, 0, list.zones[1]);
        ADD_FAILURE() << "no error for a zone without levels";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ZoneList \"Zones\": zones[1] has no levels");
    }
    // Zone 0 has one level, so index 1 is just past its end. The level number is not clamped here;
    // a caller that may be out of range has to clamp it first.
    EXPECT_THROW(progression.RandomLevel(0, 1, list.zones[0]), std::out_of_range);
}

TEST(ZoneProgression, AZoneNumberIsPlayableWhenItAndItsNextZoneCanBeNumbered) {
    struct Case {
        int zoneNumber;
        bool playable;
    };
    // The number after 2147483646 is the largest int and still fits, while the one after that
    // would overflow. This makes 2147483646 the last playable zone number.
    for (auto [zoneNumber, playable] : {Case{std::numeric_limits<int>::min(), false},
                                        {-1, false},
                                        {0, true},
                                        {2147483646, true},
                                        {std::numeric_limits<int>::max(), false}}) {
        EXPECT_EQ(ZoneProgression::IsPlayableZoneNumber(zoneNumber), playable) << zoneNumber;
    }
}

} // namespace
} // namespace Quillon
