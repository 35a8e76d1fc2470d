/*
 * Plays out attacks on buildings step by step: enemies that stand in a building's damage box and
 * target it are marked as attacking, their number lowers its health, and its fall sets them free.
 * The tests load a BuildingLevel, set the game state, aim enemies with Target and run an exact
 * number of 0.02 s steps. A step costs 5 x attackers x 0.02 health once the minimum number of
 * attackers is reached, so the expected values can be worked out by hand.
 */
#include "BuildingTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quillon::Testing {
namespace {

bool Contains(const std::vector<GameEntity*>& list, const GameEntity* entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

// Enemies standing in the damage box of hideout "H" at the origin.
BuildingLevel HideoutWithEnemies(int enemies) {
    // "H" takes the defaults of BuildingLayout, a hideout at the origin with 100 health; "Far" is
    // out of reach of the enemies placed below.
    BuildingLevel level{{{{"H"}, {"Far", BuildingKind::Hideout, {30, 0, 0}}}}, {}};
    for (int k = 0; k < enemies; ++k) {
        // Four enemies stand at x = -1.5, -0.75, 0 and 0.75, within the box's reach of 2. A sixth
        // would be at 2.25, with its centre outside.
        level.enemies.push_back({-1.5f + 0.75f * static_cast<float>(k), 0.0f, 0.5f});
    }
    return level;
}

TEST(BuildingAttack, DamageFollowsTheAttackersOnceThereAreEnoughOfThem) {
    struct Case {
        int minEnemyCountAbleToDmg;
        int attackers;
        int steps;
        // Four attackers over 50 steps cost 5 x 4 x 0.02 x 50 = 20 and leave 80; two attackers
        // under a minimum of three cost nothing.
        float expectedHealth;
    };
    // Marked attackers count on the step they are marked: one step of 3 attackers is 5 x 3 x 0.02.
    for (const Case& c : {Case{3, 2, 10, 100.0f}, {3, 3, 1, 99.7f}, {1, 4, 50, 80.0f}, {0, 0, 10, 100.0f}}) {
        // A new world for each case, so health and config do not carry over from the one before.
        BuildingTestWorld world;
        world.enemyConfig.minEnemyCountAbleToDmg = c.minEnemyCountAbleToDmg;
        world.Load(HideoutWithEnemies(c.attackers));
        GameEntity& hideout = world.Building(0, "H");
        world.Play();
        for (int k = 0; k < c.attackers; ++k) {
            world.Target(world.Enemy(k), hideout);
        }
        world.RunFrames(c.steps);
        EXPECT_EQ(hideout.attackingEnemiesCount().value, c.attackers) << "attackers " << c.attackers;
        EXPECT_NEAR(hideout.health().value, c.expectedHealth, 1e-3f)
            << "min " << c.minEnemyCountAbleToDmg << ", attackers " << c.attackers;
        for (int k = 0; k < c.attackers; ++k) {
            // The mark does not depend on the minimum: in the first case both enemies carry it
            // although the building takes no damage.
            EXPECT_TRUE(world.Enemy(k).isAttacking());
        }
    }
}

TEST(BuildingAttack, AThirdAttackerStartsTheDamageOnTheStepItArrives) {
    BuildingTestWorld world;
    world.enemyConfig.minEnemyCountAbleToDmg = 3;
    world.Load(HideoutWithEnemies(3));
    GameEntity& hideout = world.Building(0, "H");
    world.Play();
    world.Target(world.Enemy(0), hideout);
    world.Target(world.Enemy(1), hideout);
    world.RunFrames(20);
    EXPECT_EQ(hideout.attackingEnemiesCount().value, 2);
    // An exact comparison works because nothing has been subtracted during the twenty steps.
    EXPECT_EQ(hideout.health().value, 100.0f);

    world.Target(world.Enemy(2), hideout);
    world.RunFrames(1);
    EXPECT_EQ(hideout.attackingEnemiesCount().value, 3);
    // One step with three attackers leaves 100 - 0.3 = 99.7. The twenty steps below the minimum
    // are not charged afterwards.
    EXPECT_NEAR(hideout.health().value, 100.0f - 5.0f * 3 * 0.02f, 1e-4f);
}

TEST(BuildingAttack, FourAttackersBringDownAHundredHealthAtFivePerSecondAfterFiveSeconds) {
    BuildingTestWorld world;
    world.Load(HideoutWithEnemies(4));
    GameEntity& hideout = world.Building(0, "H");
    world.Play();
    for (int k = 0; k < 4; ++k) {
        world.Target(world.Enemy(k), hideout);
    }
    // A step takes 5 x 4 x 0.02 = 0.4, so 249 steps take 99.6 and leave about 0.4.
    world.RunFrames(249); // 4.98 s
    EXPECT_FALSE(hideout.isDead());
    EXPECT_GT(hideout.health().value, 0.0f);
    // Step 250 takes the rest; the second step covers rounding that might leave a trace of health.
    world.RunFrames(2);
    EXPECT_TRUE(hideout.isDead());
    // Health stops at exactly zero, and the dead building drops both of its enemy counts.
    EXPECT_EQ(hideout.health().value, 0.0f);
    EXPECT_EQ(hideout.attackingEnemiesCount().value, 0);
    EXPECT_EQ(hideout.targetingEnemiesCount().value, 0);
}

TEST(BuildingAttack, AnEnemyInOneBoxTargetingAnotherBuildingIsNotCountedThere) {
    BuildingTestWorld world;
    world.Load(BuildingLevel{{{{"A"}, {"B", BuildingKind::Hideout, {20, 0, 0}}}},
                             {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}}});
    GameEntity& a = world.Building(0, "A");
    GameEntity& b = world.Building(0, "B");
    world.Play();
    world.Target(world.Enemy(0), a);
    world.Target(world.Enemy(1), b);
    world.Target(world.Enemy(2), a);
    // All three enemies stand in A's box, so counting by position alone would give 3; the target
    // brings it down to 2.
    world.RunFrames(3);
    EXPECT_EQ(a.attackingEnemiesCount().value, 2);
    EXPECT_TRUE(world.Enemy(0).isAttacking());
    EXPECT_FALSE(world.Enemy(1).isAttacking()) << "it stands at A but is after B";
    EXPECT_TRUE(world.Enemy(2).isAttacking());
    EXPECT_EQ(b.attackingEnemiesCount().value, 0);
    EXPECT_EQ(b.health().value, 100.0f);
}

TEST(BuildingAttack, BuildingsAreNeitherScannedNorDamagedOutsideGameplay) {
    for (GameState state : {GameState::MainMenu, GameState::GameOver}) {
        BuildingTestWorld world;
        world.Load(HideoutWithEnemies(2));
        GameEntity& hideout = world.Building(0, "H");
        world.SetState(state);
        world.Target(world.Enemy(0), hideout);
        world.Target(world.Enemy(1), hideout);
        world.RunFrames(10);
        EXPECT_FALSE(world.Enemy(0).isAttacking()) << "state " << static_cast<int>(state);
        EXPECT_EQ(hideout.attackingEnemiesCount().value, 0);

        hideout.ReplaceAttackingEnemiesCount(2); // attackers marked before the round ended
        world.RunFrames(10);
        // With the count forced to 2, ten steps of gameplay would take 5 x 2 x 0.02 x 10 = 2
        // health, enough to fail this check.
        EXPECT_EQ(hideout.health().value, 100.0f) << "state " << static_cast<int>(state);
    }
}

TEST(BuildingAttack, AFallenTargetReleasesItsEnemiesTurretsBackToTheirStoredPaths) {
    struct Case {
        BuildingKind kind;
        bool safe; // out of play rather than dead
    };
    // Death and safety have to release the enemies alike; the kind of building decides which
    // request they get.
    for (const Case& c : {Case{BuildingKind::Structure, false},
                          {BuildingKind::Turret, false},
                          {BuildingKind::Structure, true},
                          {BuildingKind::Turret, true}}) {
        const std::string label = std::string(c.kind == BuildingKind::Turret ? "turret" : "structure") +
                                  (c.safe ? " made safe" : " killed");
        BuildingTestWorld world;
        // E0 attacks in the box, E1 is still on its way; E2 is after the hideout.
        world.Load(BuildingLevel{{{{"T", c.kind}, {"H", BuildingKind::Hideout, {20, 0, 0}}}},
                                 {{0.5f, 0, 0}, {8, 0, 0}, {20, 0, 0.5f}}});
        GameEntity& target = world.Building(0, "T");
        GameEntity& hideout = world.Building(0, "H");
        world.Play();
        world.Target(world.Enemy(0), target);
        world.Target(world.Enemy(1), target);
        world.Target(world.Enemy(2), hideout);
        // E0 gets marked because it stands in the box. E1 at x = 8 is beyond the box's reach of 2,
        // so it counts as targeting but not as attacking.
        world.RunFrames(2);
        ASSERT_TRUE(world.Enemy(0).isAttacking()) << label;

        if (c.safe) {
            target.isSafe(true);
        } else {
            target.isDead(true);
        }
        // A single step has to clear the counts and raise the requests, which the watcher notes
        // before the frame's cleanup removes them.
        world.RunFrames(1);
        EXPECT_EQ(target.attackingEnemiesCount().value, 0) << label;
        EXPECT_EQ(target.targetingEnemiesCount().value, 0) << label;
        for (int k : {0, 1}) {
            GameEntity& enemy = world.Enemy(k);
            EXPECT_FALSE(enemy.isAttacking()) << label << ", enemy " << k;
            EXPECT_FALSE(enemy.hasAttackTarget()) << label << ", enemy " << k;
            const bool turret = c.kind == BuildingKind::Turret;
            // Enemies of a turret are asked to retract, those of a structure ask for their next
            // path. Comparing with turret and with !turret also proves that an enemy does not get
            // both.
            EXPECT_EQ(Contains(world.watcher->retractingEnemies, &enemy), turret) << label << ", enemy " << k;
            EXPECT_EQ(Contains(world.watcher->nextPathEnemies, &enemy), !turret) << label << ", enemy " << k;
        }
        // E2 is after the hideout, so the fall of another building must leave its target and the
        // hideout's count alone.
        EXPECT_EQ(world.Enemy(2).attackTarget().instance.Get(), &hideout) << label;
        EXPECT_FALSE(Contains(world.watcher->nextPathEnemies, &world.Enemy(2))) << label;
        EXPECT_EQ(hideout.targetingEnemiesCount().value, 1) << label;
    }
}

} // namespace
} // namespace Quillon::Testing
