/*
 * Follows a collected pickup across rounds and reloads. Collecting adds to the round's coins only;
 * a won round banks them and stores a record under the pickup's key, and the next load of that
 * level leaves the recorded pickup out. Lost and abandoned rounds must leave no record, so the
 * pickup returns.
 */
#include "CollectibleWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Zone 1, level 3 and the authored position with three decimals. It is spelled out here, so a
// change of format, which would leave records stored under the old keys unfound, fails these
// tests.
constexpr const char* kCoinKey = "qln.collectible_1_3_(0.000, 1.000, 2.000)";

TEST(PickupRecords, APickupBankedByAWonRoundIsStoredUnderItsKeyAndGoneOnTheNextLoad) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    world.FlyHelicopterTo("CoinPickup");
    EXPECT_TRUE(world.Entity("CoinPickup").isCollected());
    EXPECT_EQ(world.RoundCoins(), 10);
    EXPECT_FALSE(world.Stored(kCoinKey)) << "nothing is stored before the round is banked";

    world.WinRound();
    EXPECT_TRUE(world.Stored(kCoinKey));
    EXPECT_EQ(world.BankedCoins(), 10);

    world.Load(1, 3);
    world.RunFrames(1); // the destroy takes effect at the end of a frame
    EXPECT_FALSE(world.Exists("CoinPickup"));
    EXPECT_TRUE(world.Exists("KeyPickup")) << "only the banked pickup is left out";
}

TEST(PickupRecords, APickupTouchedInALostRoundIsThereAgainAndItsValueIsNotLost) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    world.FlyHelicopterTo("CoinPickup");
    EXPECT_EQ(world.RoundCoins(), 10);
    world.LoseRound();
    EXPECT_FALSE(world.Stored(kCoinKey));
    EXPECT_EQ(world.BankedCoins(), 0);

    world.Load(1, 3);
    // Without this frame a wrongly ordered destroy would not have taken effect yet, and the check
    // below would pass regardless.
    world.RunFrames(1);
    ASSERT_TRUE(world.Exists("CoinPickup"));
    // Taken again in a won round, it counts then.
    world.Play();
    world.FlyHelicopterTo("CoinPickup");
    world.WinRound();
    EXPECT_TRUE(world.Stored(kCoinKey));
    EXPECT_EQ(world.BankedCoins(), 10);
}

TEST(PickupRecords, APickupTouchedInAnAbandonedRoundIsNotBankedByTheNextWin) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    world.FlyHelicopterTo("CoinPickup");
    world.level->gameStateService->SetState(GameState::MainMenu); // left for the menu
    world.RunSteps(1);

    // The win comes on another level, so a collection left over from the abandoned round would be
    // stored by it and show up under the coin's key.
    world.Load(1, 2);
    world.Play();
    world.WinRound();
    EXPECT_FALSE(world.Stored(kCoinKey));
    world.Load(1, 3);
    world.RunFrames(1);
    EXPECT_TRUE(world.Exists("CoinPickup"));
}

TEST(PickupRecords, TheKeyIsThePlaceThePickupWasAuthoredAtEvenIfItMovedSince) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    // Moved after the load and before the collection. A key built from this live position would
    // not match at the next load, when the pickup stands at its authored place again.
    world.Object("CoinPickup").transform().position({0.0f, 0.4f, 2.3f}); // settled or bobbing
    world.FlyHelicopterTo("CoinPickup");
    world.WinRound();
    EXPECT_TRUE(world.Stored(kCoinKey));

    world.Load(1, 3);
    world.RunFrames(1);
    EXPECT_FALSE(world.Exists("CoinPickup"));
}

TEST(PickupRecords, WithoutPersistentCollectiblesNothingIsStoredAndThePickupComesBack) {
    CollectibleWorld world;
    // The switch affects the record only: the 10 coins are still banked, and the returning pickup
    // can be collected again.
    world.config.persistentCollectibles = false;
    world.Load(1, 3);
    world.Play();
    world.FlyHelicopterTo("CoinPickup");
    world.WinRound();
    EXPECT_FALSE(world.Stored(kCoinKey));
    EXPECT_EQ(world.BankedCoins(), 10);

    world.Load(1, 3);
    world.RunFrames(1);
    EXPECT_TRUE(world.Exists("CoinPickup"));
}

TEST(PickupRecords, ARecordOfAnotherLevelOrPlaceLeavesThePickupInPlace) {
    CollectibleWorld world;
    // The first two records miss the coin by the level and by a thousandth in z. The third is the
    // key pickup's own, and its removal proves that records seeded this way are read at all.
    world.level->storage.SetBool("qln.collectible_1_2_(0.000, 1.000, 2.000)", true);
    world.level->storage.SetBool("qln.collectible_1_3_(0.000, 1.000, 2.001)", true);
    world.level->storage.SetBool("qln.collectible_1_3_(5.000, 1.000, 0.000)", true);
    world.Load(1, 3);
    world.RunFrames(1);
    EXPECT_TRUE(world.Exists("CoinPickup"));
    EXPECT_FALSE(world.Exists("KeyPickup")) << "the key pickup's own record removes it";
}

} // namespace
} // namespace Quillon::Testing
