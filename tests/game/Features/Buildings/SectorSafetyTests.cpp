/*
 * Tests that buildings become safe once play moves on to the next sector. Clearing the current
 * stage advances the sector; the buildings left behind must then drop their attackers, and those
 * enemies must look for a new route. The main test runs with one and with two fixed steps per
 * frame, because the outcome must not depend on how steps fall into frames. The last sector has no
 * successor, so its buildings stay in play.
 */
#include "BuildingTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quillon::Testing {
namespace {

TEST(SectorSafety, ASectorLeftBehindHasItsBuildingsSafeWhateverTheFramePacing) {
    for (int stepsPerFrame : {1, 2}) {
        BuildingTestWorld world;
        // Two attackers on H0 and the structure in sector 0; sector 1 waits with its own hideout.
        world.Load(BuildingLevel{{{{"H0"}, {"D0", BuildingKind::Structure, {10, 0, 0}}},
                                  {{"H1", BuildingKind::Hideout, {0, 0, 40}}}},
                                 {{0.5f, 0, 0}, {-0.5f, 0, 0}, {10, 0, 0.5f}}});
        GameEntity& h0 = world.Building(0, "H0");
        GameEntity& d0 = world.Building(0, "D0");
        GameEntity& h1 = world.Building(1, "H1");
        world.Play();
        world.Target(world.Enemy(0), h0);
        world.Target(world.Enemy(1), h0);
        world.Target(world.Enemy(2), d0);
        world.RunFrames(5, stepsPerFrame);
        // Proves that the attack was really under way; without it the zero counts further down
        // would also hold for enemies that never attacked.
        ASSERT_LT(h0.health().value, 100.0f);

        world.ClearCurrentStage();
        world.RunFrames(3, stepsPerFrame);
        const std::string label = std::to_string(stepsPerFrame) + " fixed steps per frame";
        // The checks below mean something only after the sector has changed, so the test stops
        // here if it has not.
        ASSERT_EQ(world.contexts.game->currentSectorEntity(), &world.Sector(1)) << label;
        EXPECT_TRUE(h0.isSafe()) << label;
        EXPECT_TRUE(d0.isSafe()) << label;
        EXPECT_FALSE(h1.isSafe()) << label;
        EXPECT_EQ(h0.attackingEnemiesCount().value, 0) << label;
        EXPECT_EQ(h0.targetingEnemiesCount().value, 0) << label;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(world.Enemy(k).hasAttackTarget()) << label << ", enemy " << k;
            EXPECT_FALSE(world.Enemy(k).isAttacking()) << label << ", enemy " << k;
            const auto& moving = world.watcher->nextPathEnemies;
            EXPECT_NE(std::find(moving.begin(), moving.end(), &world.Enemy(k)), moving.end())
                << label << ", enemy " << k << " looks for an onward route";
        }

        // Attackers put back on it do nothing any more.
        const float health = h0.health().value;
        world.Target(world.Enemy(0), h0);
        // The count is forced up along with the target, so any damage still taken from either
        // would show over the next two seconds. The health is compared exactly because not even a
        // small loss is allowed.
        h0.ReplaceAttackingEnemiesCount(2);
        world.RunSeconds(2.0f, stepsPerFrame);
        EXPECT_EQ(h0.health().value, health) << label;
        EXPECT_FALSE(world.Enemy(0).isAttacking()) << label << ": a safe building is not scanned";
        EXPECT_EQ(world.state(), GameState::Gameplay) << label;
    }
}

TEST(SectorSafety, TheLastSectorStaysInPlayWhenItsStagesAreDone) {
    BuildingTestWorld world;
    // A single sector with one hideout and no enemies, so clearing its stage leaves no sector to
    // move on to.
    world.Load(BuildingLevel{{{{"H0"}}}, {}});
    world.Play();
    world.RunFrames(2);
    world.ClearCurrentStage();
    world.RunFrames(4);
    EXPECT_EQ(world.contexts.game->currentSectorEntity(), &world.Sector(0));
    EXPECT_FALSE(world.Building(0, "H0").isSafe()) << "play has not moved past it";
}

} // namespace
} // namespace Quillon::Testing
