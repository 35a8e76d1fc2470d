/*
 * Checks that an enemy without a usable path is taken out of the level and that the counts it held
 * go with it. The tests spawn enemies through EnemyRouteWorld, empty a path or place an enemy off
 * the navmesh, run fixed steps and read the counts on the stage, spawn point and building. Dead
 * enemies, and enemies outside Gameplay, must stay where they are.
 */
#include "EnemyRouteWorld.h"

#include "platform/navigation/NavMeshPath.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(StuckEnemies, AreTakenBackOffTheirOwnStageAndSpawnPointAndReleaseTheirTargetAsADeathDoes) {
    struct Case {
        int targeting;
        int attacking;
        bool isAttacking;
        int targetingAfter;
        int attackingAfter;
    };
    // Targeting 2 and attacking 1 become 1 and 0 for an attacker; an enemy that only targets
    // leaves the attacking count at 1; counts already at 0 stay there instead of going negative.
    for (const Case& c : {Case{2, 1, true, 1, 0}, Case{1, 1, false, 0, 1}, Case{0, 0, true, 0, 0}}) {
        EnemyRouteWorld level;
        // Another stage is the current one: the enemy's own stage is the one that counts it.
        GameEntity& current = *level.contexts.game->CreateEntity();
        current.AddStageEnemyCount(3);
        GameEntity& sector = *level.contexts.game->CreateEntity();
        sector.AddCurrentSector(0);
        sector.AddCurrentStage(0, &current);
        level.Play();
        GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
        GameEntity& bystander = level.SpawnEnemy({-16, 0, 3});
        level.world.RunFixedSteps(2);
        ASSERT_TRUE(enemy.hasNavPath());
        GameEntity& building = level.Building();
        building.ReplaceTargetingEnemiesCount(c.targeting);
        building.ReplaceAttackingEnemiesCount(c.attacking);
        enemy.ReplaceAttackTarget(&building);
        enemy.isAttacking(c.isAttacking);
        // Removal destroys the entity, so the plain reference must not be used after the step; the
        // EntityRef can still be asked and then gives null.
        const EntityRef<GameEntity> taken(&enemy);

        enemy.navAgent().instance->SetPath(NavMeshPath{}); // its path became unusable
        level.world.RunFixedSteps(1);
        EXPECT_EQ(taken.Get(), nullptr) << "returned to the pool, its entity destroyed";
        EXPECT_EQ(level.EnemyCount(), 1);
        EXPECT_TRUE(bystander.isEnabled());
        EXPECT_EQ(level.Stage().stageEnemyCount().value, 1);
        EXPECT_EQ(level.Spawn().spawnCount().value, 1);
        EXPECT_EQ(current.stageEnemyCount().value, 3);
        EXPECT_EQ(building.targetingEnemiesCount().value, c.targetingAfter);
        EXPECT_EQ(building.attackingEnemiesCount().value, c.attackingAfter);
    }
}

TEST(StuckEnemies, AnEnemyTheSpawnLeftOffTheNavmeshIsTakenBackWithItsCounts) {
    EnemyRouteWorld level;
    level.Play();
    const EntityRef<GameEntity> lost(&level.SpawnEnemy({100, 0, 100}));
    const EntityRef<GameEntity> placed(&level.SpawnEnemy({-16, 0, 0}));
    // Both enemies are counted at spawn, before a step has looked at their paths, so the drop to 1
    // below comes from the removal.
    ASSERT_EQ(level.Stage().stageEnemyCount().value, 2);
    level.world.RunFixedSteps(1);
    EXPECT_EQ(lost.Get(), nullptr);
    ASSERT_NE(placed.Get(), nullptr);
    EXPECT_TRUE(placed->hasNavPath());
    EXPECT_EQ(level.Stage().stageEnemyCount().value, 1);
    EXPECT_EQ(level.Spawn().spawnCount().value, 1);
}

TEST(StuckEnemies, AreLeftAloneOutsideGameplayAndWhenDead) {
    struct Case {
        bool dead;
        GameState state;
    };
    for (const Case& c : {Case{true, GameState::Gameplay}, Case{false, GameState::GameOver}}) {
        EnemyRouteWorld level;
        level.Play();
        GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
        // This step runs while the enemy is still alive and in play, so it can get a path before
        // the empty one replaces it below.
        level.world.RunFixedSteps(1);
        enemy.isDead(c.dead);
        level.gameStateService->SetState(c.state);
        enemy.navAgent().instance->SetPath(NavMeshPath{});
        level.world.RunFixedSteps(3);
        EXPECT_EQ(level.EnemyCount(), 1) << "dead " << c.dead;
        EXPECT_EQ(level.Stage().stageEnemyCount().value, 1);
    }
}

} // namespace
} // namespace Quillon::Testing
