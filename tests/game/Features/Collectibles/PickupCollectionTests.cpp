/*
 * Checks which contacts collect a pickup, in which game states, and that its amount counts once.
 * Contacts are reported through Touch, or come from flying the helicopter there, and show in the
 * collected flag and the round's coins after a fixed step; the bank is read only after a win.
 */
#include "CollectibleWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(PickupCollection, OnlyTheHelicopterOrThePlayerCollectsAPickup) {
    struct Case {
        const char* detector;
        bool collects;
    };
    for (const Case& c : {Case{"Helicopter", true}, {"Player", true}, {"Zombie", false}, {"Prop", false}}) {
        CollectibleWorld world;
        world.Load(1, 3);
        world.Play();
        world.Touch(c.detector, "CoinPickup");
        world.RunSteps(1);
        EXPECT_EQ(world.Entity("CoinPickup").isCollected(), c.collects) << c.detector;
        EXPECT_EQ(world.RoundCoins(), c.collects ? 10 : 0) << c.detector;
    }
}

TEST(PickupCollection, APickupCollectsWhenItIsTheDetectingSideToo) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    // The zombie goes first on the same pickup, so the second half also shows that a refused
    // contact does not use the pickup up.
    world.Touch("CoinPickup", "Zombie");
    world.RunSteps(1);
    EXPECT_FALSE(world.Entity("CoinPickup").isCollected());
    world.Touch("CoinPickup", "Player");
    world.RunSteps(1);
    EXPECT_TRUE(world.Entity("CoinPickup").isCollected());
}

TEST(PickupCollection, NothingIsCollectedOutsidePlay) {
    for (GameState state : {GameState::MainMenu, GameState::GameOver}) {
        CollectibleWorld world;
        world.Load(1, 3);
        world.level->gameStateService->SetState(state);
        world.RunSteps(1);
        world.FlyHelicopterTo("CoinPickup");
        EXPECT_FALSE(world.Entity("CoinPickup").isCollected()) << GameStateName(state);
    }
}

TEST(PickupCollection, SimultaneousContactsWithOnePickupAddItsAmountOnce) {
    CollectibleWorld world;
    world.Load(1, 3);
    world.Play();
    world.Touch("Helicopter", "CoinPickup");
    world.Touch("Player", "CoinPickup");
    // Three contacts wait for one step, this one with the sides swapped; counted separately they
    // would give 30 instead of 10.
    world.Touch("CoinPickup", "Helicopter");
    world.RunSteps(1);
    EXPECT_EQ(world.RoundCoins(), 10);
    // A later contact with the collected pickup adds nothing either.
    world.Touch("Helicopter", "CoinPickup");
    world.RunSteps(1);
    EXPECT_EQ(world.RoundCoins(), 10);
    // The bank is checked too, since a round total of 10 alone would not show an amount paid out
    // twice.
    world.WinRound();
    EXPECT_EQ(world.BankedCoins(), 10);
}

} // namespace
} // namespace Quillon::Testing
