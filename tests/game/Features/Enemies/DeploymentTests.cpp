/*
 * Plays small stages step by step and counts the zombies that deployment brings. A quota falls due
 * with each second begun; the scene cap, the stage's target and the spawn points' limits hold it
 * back, and what the cap holds back stays owed. A test loads its layout, plays until the stage
 * starts and then runs steps, since deployment time counts from that start. Requests are recorded,
 * so what was asked for can be told from what appeared. Spawned keeps counting after kills, while
 * Enemies covers those still present.
 */
#include "EnemySpawnTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Three spawn points with default limits. The default target of 1000 is far above what the tests
// that use it spawn, so the rate or the scene cap decides the numbers.
SpawnStageLayout ThreePointStage(int enemiesPerSec, int killTarget = 1000) {
    SpawnStageLayout stage;
    stage.killTarget = killTarget;
    stage.enemiesPerSec = enemiesPerSec;
    stage.points = {SpawnPointLayout{}, SpawnPointLayout{}, SpawnPointLayout{}};
    return stage;
}

TEST(ZombieDeployment, NothingComesOnTheStartStepThenEveryBegunSecondBringsItsQuotaPerSpawnPoint) {
    EnemySpawnTestWorld world;
    world.LoadLevel({{ThreePointStage(2)}});
    world.PlayUntilTheStageStarts();
    EXPECT_EQ(world.Spawned(), 0) << "no time has passed since the stage started";
    EXPECT_TRUE(world.requests.empty());

    // Seconds since the start (each checked on the step at or just after it) and zombies by then.
    struct Case {
        float seconds;
        int spawned;
    };
    const float start = world.game().deployedEnemyTimestamp().value;
    // Three points at 2 a second owe 6 for each second begun: 6 from the first step on, 12 once 1
    // s has passed and 18 after 2 s. The cases share one world, so their times must ascend.
    for (const Case& c : {Case{0.02f, 6}, {0.98f, 6}, {1.02f, 12}, {1.98f, 12}, {2.02f, 18}}) {
        // The millisecond of tolerance absorbs rounding; without it a step landing a hair below
        // the wanted time would be followed by one too many.
        while (world.level.frameTimer.ScaledTime() - start < c.seconds - 0.001f) {
            world.RunSteps(1);
        }
        EXPECT_EQ(world.Spawned(), c.spawned) << c.seconds << " s after the stage started";
        EXPECT_EQ(world.game().deployedEnemyCount().value, c.spawned);
    }
}

TEST(ZombieDeployment, TheSceneCapHoldsZombiesBackAndWhatIsOwedComesAtOnceWhenRoomIsFree) {
    // The cap is zero before the level loads, so nothing can slip in on the first steps.
    EnemySpawnTestWorld world([](EnemyConfig& config) { config.maxEnemiesOnScene = 0; });
    world.LoadLevel({{ThreePointStage(2)}});
    world.PlayUntilTheStageStarts();
    const float start = world.game().deployedEnemyTimestamp().value;
    while (world.level.frameTimer.ScaledTime() - start < 1.5f - 0.001f) {
        world.RunSteps(1);
    }
    EXPECT_EQ(world.Spawned(), 0);
    EXPECT_TRUE(world.requests.empty()) << "no request while the scene is full";

    // 1.52 s after the start: two seconds begun, 3 spawn points at 2 a second, nothing deployed.
    world.level.enemyConfig.maxEnemiesOnScene = 100;
    world.RunSteps(1);
    EXPECT_EQ(world.Spawned(), 12);

    // Twelve zombies leave two places under this cap. By 3.52 s four seconds have begun and 24 are
    // due, of which 14 have spawned, so 10 are still owed when five places come free: 14 + 5 = 19.
    world.level.enemyConfig.maxEnemiesOnScene = 14;
    world.RunSeconds(2.0f);
    EXPECT_EQ(world.Enemies().size(), 14u) << "the cap holds";
    world.KillEnemies(5);
    world.RunSteps(1);
    EXPECT_EQ(world.Enemies().size(), 14u) << "five owed come at once, limited by the free places";
    EXPECT_EQ(world.Spawned(), 19);
}

TEST(ZombieDeployment, SpreadDeploymentsSplitOverTheSpawnPointsWithTheRemainderToTheFirstWithRoom) {
    struct Case {
        std::vector<int> limits;
        int sceneCap;
        // Per spawn point, -1 for no request. A full spawn point's share is owed to a later step.
        std::vector<int> requested;
    };
    // The split is over all three points, full ones included. A cap of 7 gives 2 each and the
    // remainder of 1 to the first: 3, 2, 2. With the middle point full, 4 gives 1 each, the
    // remainder goes to the first point, and the middle one's share is not requested, so only 3
    // come. A cap of 2 gives 0 each and two remainders, which skip a full first point.
    for (const Case& c : {Case{{9, 9, 9}, 2, {1, 1, 0}}, Case{{9, 9, 9}, 7, {3, 2, 2}},
                          Case{{0, 9, 9}, 2, {-1, 1, 1}}, Case{{9, 0, 9}, 4, {2, -1, 1}}}) {
        EnemySpawnTestWorld world([&](EnemyConfig& config) {
            config.isMaxSpawnCountPerSpawnPoint = true;
            config.maxEnemiesOnScene = c.sceneCap;
        });
        // Three points at 10 a second owe 30 at once, more than any cap in the table, so the cap
        // sets the number to be split.
        SpawnStageLayout stage = ThreePointStage(10);
        for (std::size_t i = 0; i < 3; ++i) {
            stage.points[i].maxToSpawn = c.limits[i];
        }
        world.LoadLevel({{stage}});
        world.PlayUntilTheStageStarts();
        world.RunSteps(1);

        // A request for 0 differs from no request, so -1 marks a point that none was aimed at.
        // Requests are matched by spawn point and not by their order.
        std::vector<int> requested{-1, -1, -1};
        int expectedTotal = 0;
        for (const RecordedRequest& request : world.requests) {
            for (int i = 0; i < 3; ++i) {
                if (request.spawnPoint == &world.SpawnPoint(0, 0, i)) {
                    requested[static_cast<std::size_t>(i)] = request.count;
                }
            }
            EXPECT_EQ(request.type, EnemyType::Zombie);
        }
        EXPECT_EQ(requested, c.requested) << "scene cap " << c.sceneCap;
        for (int i = 0; i < 3; ++i) {
            // No request and a request for 0 both mean that nothing comes from the point.
            const int expected = std::max(0, c.requested[static_cast<std::size_t>(i)]);
            EXPECT_EQ(world.EnemiesFrom(world.SpawnPoint(0, 0, i)), expected) << "spawn point " << i;
            expectedTotal += expected;
        }
        EXPECT_EQ(world.Spawned(), expectedTotal);
    }
}

TEST(ZombieDeployment, KillTargetTenAtProportionOneDeploysTenAndAWaveBringsAtMostAnEleventh) {
    EnemySpawnTestWorld world;
    SpawnStageLayout stage;
    stage.killTarget = 10;
    stage.enemiesPerSec = 20;
    stage.bigZombie = {true, 1.0f, 3, 3, 1.0f, 1.0f};
    world.LoadLevel({{stage}});
    world.PlayUntilTheStageStarts();
    // The rate of 20 a second would bring more than 10 within the first second, so stopping at 10
    // is the work of the target.
    world.RunSteps(2);
    EXPECT_EQ(world.Spawned(), 10);
    EXPECT_EQ(world.EnemiesNamed("TestZombie"), 10);

    world.RunSeconds(4.0f);
    EXPECT_EQ(world.Spawned(), 11) << "waves stop only once the stage has spawned more than its share";
    EXPECT_EQ(world.EnemiesNamed("TestBigZombie"), 1);
    EXPECT_EQ(world.EnemiesNamed("TestZombie"), 10) << "deployment asked for no more";
    // The spawned counts look the same whether the chain has ended or still asks and is refused;
    // only the recorded requests tell the two apart.
    EXPECT_GE(world.requests.size(), 3u) << "the wave chain went on asking";
}

TEST(ZombieDeployment, ASpawnPointThatMayNotSpawnGetsNoZombiesAndRequestsAimedAtItAreSkipped) {
    EnemySpawnTestWorld world;
    SpawnStageLayout stage;
    stage.killTarget = 20;
    stage.enemiesPerSec = 1;
    stage.points = {SpawnPointLayout{0}, SpawnPointLayout{20}};
    world.LoadLevel({{stage}});
    world.PlayUntilTheStageStarts();
    world.RunSeconds(5.0f);
    GameEntity& closed = world.SpawnPoint(0, 0, 0);
    EXPECT_GT(world.Spawned(), 0);
    EXPECT_EQ(world.EnemiesFrom(closed), 0);
    for (const RecordedRequest& request : world.requests) {
        EXPECT_NE(request.spawnPoint, &closed) << "no request for a full spawn point";
    }

    const int before = world.Spawned();
    // The cap holds back what deployment asks for, not a request already made: the two zombies
    // requested below still spawn with the cap at zero.
    world.level.enemyConfig.maxEnemiesOnScene = 0; // only the request below may spawn
    // The request for the closed point goes first, so skipping it must not end the handling of the
    // batch.
    world.Request(closed, world.PathOf(0, 0, 0), EnemyType::Zombie, 3);
    world.Request(world.SpawnPoint(0, 0, 1), world.PathOf(0, 0, 1), EnemyType::Zombie, 2);
    world.RunSteps(1);
    EXPECT_EQ(world.EnemiesFrom(closed), 0);
    EXPECT_EQ(closed.spawnCount().value, 0);
    EXPECT_EQ(world.Spawned(), before + 2) << "the next request of the batch still spawns";
}

TEST(ZombieDeployment, SpreadDeploymentsWithLimitsFourSixAndTenSpawnAllTwentyAndTheStageEnds) {
    EnemySpawnTestWorld world([](EnemyConfig& config) {
        config.isMaxSpawnCountPerSpawnPoint = true;
        config.sectorEnemyCountProportion = 1.0f;
    });
    SpawnStageLayout stage = ThreePointStage(3);
    stage.points[0].maxToSpawn = 4;
    stage.points[1].maxToSpawn = 6;
    stage.points[2].maxToSpawn = 10;
    world.LoadLevel({{stage}});
    world.PlayUntilTheStageStarts();
    // The limits add up to 4 + 6 + 10 = 20, which replaces the 1000 that the layout carries.
    EXPECT_EQ(world.Stage(0, 0).stageKillTarget().value, 20) << "the spawn points' limits set the target";

    // At 9 a second, 20 are due once the third second begins. The rest of the ten seconds lets
    // shares that full points could not take go to the points with room.
    world.RunSeconds(10.0f);
    EXPECT_EQ(world.Spawned(), 20);
    for (auto [point, limit] : {std::pair{0, 4}, {1, 6}, {2, 10}}) {
        EXPECT_EQ(world.EnemiesFrom(world.SpawnPoint(0, 0, point)), limit) << "spawn point " << point;
    }
    // One zombie short of the target, the game must go on; the twentieth kill then ends it with
    // success.
    world.KillEnemies(19);
    world.RunSteps(2);
    EXPECT_EQ(world.level.state(), GameState::Gameplay);
    world.KillEnemies(1);
    world.RunSteps(2);
    EXPECT_EQ(world.level.state(), GameState::GameOver);
    EXPECT_EQ(world.level.result(), GameResult::Success);
}

} // namespace
} // namespace Quillon::Testing
