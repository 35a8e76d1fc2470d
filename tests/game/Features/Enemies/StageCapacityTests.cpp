/*
 * Plays levels to check how a stage ends when its spawn settings let it deploy fewer enemies than
 * its kill target. The first test drives a two-stage level from start to success, checking the
 * spawned count, the stage change and the level progress on the way. The second loads the shipped
 * levels with the shipped zone list and spawn settings and checks that none of their stages needs
 * its target lowered.
 */
#include "EnemySpawnTestWorld.h"

#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/Stage/LevelStages.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon::Testing {
namespace {

TEST(StageCapacity, AStageThatCannotDeployItsKillTargetEndsAtWhatItCanDeployAndTheLevelStillCompletes) {
    struct Case {
        float proportion;
        int killTarget;
        std::vector<int> limits;
        int deployed;      // what the stage spawns
        int effective;     // the kills that end it
        int nextEffective; // the kills that end the level's other stage, whose kill target is 2
    };
    // In the first case 4 * 0.5 = 2 enemies deploy, so 2 kills end the stage, and the next stage's
    // target of 2 drops to 1 by the same proportion. In the third 4 * 1.5 = 6 deploy, but the
    // target of 4 still ends it: spare enemies do not raise it.
    for (const Case& c : {Case{0.5f, 4, {10}, 2, 2, 1}, Case{1.0f, 10, {3, 3}, 6, 6, 2},
                          Case{1.5f, 4, {10}, 6, 4, 2}, Case{1.0f, 3, {2, 5}, 3, 3, 2}}) {
        const std::string label =
            "proportion " + std::to_string(c.proportion) + ", kill target " + std::to_string(c.killTarget);
        EnemySpawnTestWorld world(
            [&](EnemyConfig& config) { config.sectorEnemyCountProportion = c.proportion; });
        SpawnStageLayout tested;
        tested.killTarget = c.killTarget;
        tested.enemiesPerSec = 10;
        tested.points.clear();
        for (int limit : c.limits) {
            tested.points.push_back(SpawnPointLayout{limit});
        }
        SpawnStageLayout next;
        next.killTarget = 2;
        next.enemiesPerSec = 0;
        world.LoadLevel({{tested, next}});
        world.PlayUntilTheStageStarts();
        world.RunSeconds(3.0f);
        EXPECT_EQ(world.Spawned(), c.deployed) << label;

        // Stopping one kill short shows that the stage does not end early. Progress counts
        // effective targets, not written ones: in the first case it is 1 / (2 + 1) here and 2 / 3
        // after the next kill.
        world.KillEnemies(c.effective - 1);
        world.RunSteps(2);
        EXPECT_EQ(world.CurrentStage(), &world.Stage(0, 0)) << label << ": one kill short";
        EXPECT_FLOAT_EQ(world.level.contexts.meta->levelProgress().value,
                        static_cast<float>(c.effective - 1) /
                            static_cast<float>(c.effective + c.nextEffective))
            << label;

        world.KillEnemies(1);
        world.RunSteps(2);
        EXPECT_EQ(world.CurrentStage(), &world.Stage(0, 1)) << label;
        EXPECT_FLOAT_EQ(world.level.contexts.meta->levelProgress().value,
                        static_cast<float>(c.effective) / static_cast<float>(c.effective + c.nextEffective))
            << label;

        world.RunSeconds(0.2f);
        KillOnCurrentStage(world.level.contexts, c.nextEffective);
        world.RunSteps(2);
        EXPECT_EQ(world.level.state(), GameState::GameOver) << label;
        EXPECT_EQ(world.level.result(), GameResult::Success) << label;
    }
}

TEST(StageCapacity, EveryStageOfTheShippedLevelsCanDeployItsKillTarget) {
    LevelTestWorld level(QUILLON_SOURCE_DIR "/assets");
    auto zones = std::dynamic_pointer_cast<ZoneList>(level.world.assets().GetConfig("ZoneList"));
    auto shipped = std::dynamic_pointer_cast<EnemyConfig>(level.world.assets().GetConfig("EnemyConfig"));
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(shipped, nullptr);
    *level.zoneList = *zones;
    // Only these two settings are taken from the shipped configuration; the rest of the test
    // configuration stays as it is.
    level.enemyConfig.sectorEnemyCountProportion = shipped->sectorEnemyCountProportion;
    level.enemyConfig.isMaxSpawnCountPerSpawnPoint = shipped->isMaxSpawnCountPerSpawnPoint;

    int stages = 0;
    for (int zone = 0; zone < static_cast<int>(level.zoneList->zones.size()); ++zone) {
        for (int number = 0; number < static_cast<int>(level.zoneList->zones[zone].levels.size()); ++number) {
            level.Load(zone, number);
            const std::string scene = level.sceneName();
            // Entering play sets the kill targets of spread deployments.
            level.gameStateService->SetState(GameState::Gameplay);
            level.world.RunFixedSteps(1);
            ForEachLevelStage(*level.contexts.game, "test", [&](GameEntity& stage) {
                ++stages;
                const int killTarget = stage.stageKillTarget().value;
                EXPECT_GT(killTarget, 0) << scene << " " << stage.sceneObject().instance->path();
                EXPECT_EQ(EffectiveKillTarget(stage, shipped->sectorEnemyCountProportion), killTarget)
                    << scene << " " << stage.sceneObject().instance->path();
            });
            // Leaving play, with a step for the systems to see it, makes the next level enter
            // Gameplay as a fresh change of state.
            level.gameStateService->SetState(GameState::MainMenu);
            level.world.RunFixedSteps(1);
        }
    }
    // Guards against an empty zone list or a walk that finds no stages, where the checks above
    // would pass without running.
    EXPECT_GE(stages, 20) << "every shipped level was looked at";
}

} // namespace
} // namespace Quillon::Testing
