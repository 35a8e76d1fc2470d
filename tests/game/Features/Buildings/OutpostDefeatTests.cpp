/*
 * Tests when falling hideouts lose the round. The levels have two sectors, and a hideout falls
 * either to targeted enemies wearing down its health or by setting isDead directly. The tests then
 * read the sector's list of living hideouts next to the game state and result. The round is lost
 * when that list runs empty for the current sector during Gameplay with no result set yet; another
 * sector's losses, or a round already ended, change nothing.
 */
#include "BuildingTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Two hideouts in sector 0, one in sector 1; enemies E0 and E1 stand at H0, E2 and E3 at H1.
BuildingLevel TwoSectors() {
    return BuildingLevel{
        {{{"H0"}, {"H1", BuildingKind::Hideout, {10, 0, 0}}}, {{"S1H", BuildingKind::Hideout, {0, 0, 40}}}},
        {{0.5f, 0, 0}, {-0.5f, 0, 0}, {10.5f, 0, 0}, {9.5f, 0, 0}}};
}

// Returns the live list and not a copy, so it shows later deaths; fetch it again after running
// frames.
const std::vector<SceneObjectEntity*>& AliveHideouts(GameEntity& sector) {
    return *sector.sectorAliveHideouts().list;
}

TEST(OutpostDefeat, TheLastHideoutOfTheCurrentSectorLosesTheRoundOnTheStepItFalls) {
    BuildingTestWorld world;
    world.Load(TwoSectors());
    GameEntity& h0 = world.Building(0, "H0");
    GameEntity& h1 = world.Building(0, "H1");
    // So little health is left that a single attacker brings the building down within the two
    // frames run below.
    h0.ReplaceHealth(0.05f);
    world.Play();
    world.Target(world.Enemy(0), h0);
    world.RunFrames(2);
    ASSERT_TRUE(h0.isDead());
    EXPECT_EQ(world.state(), GameState::Gameplay) << "H1 still stands";
    EXPECT_EQ(world.result(), GameResult::None);
    ASSERT_EQ(AliveHideouts(world.Sector(0)).size(), 1u);
    EXPECT_EQ(AliveHideouts(world.Sector(0)).front()->Entity(), &h1);
    EXPECT_EQ(world.Sector(0).sectorHideouts().list->size(), 1u) << "one list behind both";

    h1.ReplaceHealth(0.05f);
    world.Target(world.Enemy(2), h1);
    world.RunFrames(1);
    ASSERT_TRUE(h1.isDead());
    // The last recorded fixed pass must show the second death, the failure and GameOver together,
    // which proves that the loss does not lag a step behind the fall.
    const FixedPassWatcher::Pass& fall = world.watcher->passes.back();
    EXPECT_EQ(fall.deadBuildings, 2) << "the step H1 fell";
    EXPECT_EQ(fall.result, GameResult::Failure);
    EXPECT_EQ(fall.state, GameState::GameOver);
    EXPECT_EQ(world.contexts.meta->gameState().previous, GameState::Gameplay);
    EXPECT_TRUE(AliveHideouts(world.Sector(0)).empty());
}

TEST(OutpostDefeat, AHideoutOfAnotherSectorFallingDoesNotEndTheRound) {
    BuildingTestWorld world;
    world.Load(TwoSectors());
    world.Play();
    world.RunFrames(1);
    world.Building(1, "S1H").isDead(true);
    world.RunFrames(2);
    EXPECT_TRUE(AliveHideouts(world.Sector(1)).empty());
    EXPECT_EQ(world.state(), GameState::Gameplay);
    EXPECT_EQ(world.result(), GameResult::None);
}

TEST(OutpostDefeat, AnEndedRoundIsNeverTurnedIntoALoss) {
    struct Case {
        GameState state;
        GameResult result;
    };
    // A won round (GameOver, Success) with attackers still on the last hideouts; a result already
    // set while the state still reads Gameplay; the main menu.
    for (const Case& c : {Case{GameState::GameOver, GameResult::Success},
                          {GameState::Gameplay, GameResult::Success},
                          {GameState::MainMenu, GameResult::None}}) {
        BuildingTestWorld world;
        world.Load(TwoSectors());
        GameEntity& h0 = world.Building(0, "H0");
        GameEntity& h1 = world.Building(0, "H1");
        world.Play();
        for (int k = 0; k < 4; ++k) {
            // Enemies 0 and 1 go to H0 and enemies 2 and 3 to H1, matching where TwoSectors places
            // them.
            world.Target(world.Enemy(k), k < 2 ? h0 : h1);
        }
        // The attacks get five frames of Gameplay to start, so the state change below interrupts
        // attackers already at work.
        world.RunFrames(5);
        world.SetState(c.state);
        world.contexts.meta->ReplaceGameResult(c.result);
        world.RunSeconds(30.0f);
        // The case that stays in Gameplay is left out, since its attackers may go on doing damage
        // during the 30 seconds.
        if (c.state != GameState::Gameplay) {
            EXPECT_FALSE(h0.isDead()) << "no damage outside Gameplay";
        }
        // Setting both flags empties sector 0 in each of the three cases, whether or not the
        // attackers had already brought a hideout down.
        h0.isDead(true); // an explosion, a shot: deaths that do not come from the attackers
        h1.isDead(true);
        world.RunFrames(2);
        EXPECT_TRUE(AliveHideouts(world.Sector(0)).empty());
        EXPECT_EQ(world.state(), c.state) << "state " << static_cast<int>(c.state);
        EXPECT_EQ(world.result(), c.result) << "state " << static_cast<int>(c.state);
    }
}

TEST(OutpostDefeat, ACountNeverGoesBelowZeroWhenReleasedAttackersLeave) {
    BuildingTestWorld world;
    world.Load(TwoSectors());
    GameEntity& h0 = world.Building(0, "H0");
    world.Play();
    world.Target(world.Enemy(0), h0);
    world.Target(world.Enemy(1), h0);
    world.RunFrames(1);
    // Marking the building safe releases its attackers. Both counts must land on exactly 0, so an
    // attacker taken off twice would show as a negative number.
    h0.isSafe(true);
    world.RunFrames(1);
    EXPECT_EQ(h0.targetingEnemiesCount().value, 0);
    EXPECT_EQ(h0.attackingEnemiesCount().value, 0);
    // Released, so a later death or recycling finds no target to lower a count on.
    EXPECT_FALSE(world.Enemy(0).hasAttackTarget());
    EXPECT_FALSE(world.Enemy(1).hasAttackTarget());
}

} // namespace
} // namespace Quillon::Testing
