// Counts heap allocations of the enemy systems once a level is in its steady state.
#include "EnemySpawnTestWorld.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(SpawnAllocation, AFullSceneStepOfTheEnemySystemsAllocatesNothing) {
    EnemySpawnTestWorld world([](EnemyConfig& config) { config.maxEnemiesOnScene = 50; });
    SpawnStageLayout stage;
    stage.killTarget = 1000;
    stage.enemiesPerSec = 50;
    // Both the 1500 enemies on offer and the kill target of 1000 are far above the cap of 50, so
    // the cap is what limits the scene.
    stage.points = {SpawnPointLayout{500}, SpawnPointLayout{500}, SpawnPointLayout{500}};
    world.LoadLevel({{stage}});
    world.PlayUntilTheStageStarts();
    world.RunSeconds(1.0f);
    ASSERT_EQ(world.Enemies().size(), 50u);

    const auto step = [&] {
        world.enemySystems->Execute();
        world.enemySystems->Cleanup();
    };
    // One step runs before the counter is read, so that buffers which grow on first use are not
    // charged to the hundred measured steps.
    step();
    const long before = AllocationCount();
    for (int i = 0; i < 100; ++i) {
        step();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(world.game().gameBoardEntity()->aliveEnemiesCount().value, 50) << "the steps did run";
}

} // namespace
} // namespace Quillon::Testing
