/*
 * Measures the heap use of the building systems: after a few warm-up frames, twenty passes over
 * forty attackers must leave the allocation count unchanged while the damage goes on.
 */
#include "BuildingTestWorld.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(BuildingAllocation, AWarmedUpPassOfTheBuildingSystemsAllocatesNothing) {
    BuildingTestWorld world;
    BuildingLevel level{
        {{{"H", BuildingKind::Hideout, {0, 0, 0}, 1e6f}, {"Idle", BuildingKind::Structure, {30, 0, 0}}}}, {}};
    for (int k = 0; k < 40; ++k) {
        // x runs from -1.8 to -1.8 + 0.09 x 39 = 1.71 and z is 1 or -1, inside a box that reaches
        // 2 each way.
        level.enemies.push_back({-1.8f + 0.09f * static_cast<float>(k), 0.0f, k % 2 ? 1.0f : -1.0f});
    }
    level.enemies.push_back({0, 0, 8}); // on its way: the box is searched on every pass
    world.Load(level);
    GameEntity& hideout = world.Building(0, "H");
    world.Play();
    for (int k = 0; k <= 40; ++k) {
        world.Target(world.Enemy(k), hideout);
    }
    world.RunFrames(5);
    ASSERT_EQ(hideout.attackingEnemiesCount().value, 40);

    const float health = hideout.health().value;
    const long before = AllocationCount();
    for (int pass = 0; pass < 20; ++pass) {
        // Runs the building systems alone, so the rest of the frame cannot add to the count.
        world.buildingSystems->Execute();
    }
    const long allocated = AllocationCount() - before;
    EXPECT_EQ(hideout.attackingEnemiesCount().value, 40);
    // Twenty passes take 20 x 5 x 40 x 0.02 = 80 health; the tolerance allows for float rounding
    // near a million.
    EXPECT_NEAR(hideout.health().value, health - 20 * 5.0f * 40 * 0.02f, 1.0f);
    EXPECT_EQ(allocated, 0);
}

} // namespace
} // namespace Quillon::Testing
