/*
 * Checks when big zombie waves come, where they spawn and how their chain of timers goes on or
 * ends. Ordinary spawning is set to 0 per second, so the enemies counted come from waves, and the
 * ranges have equal ends, so counts and times are fixed. Waves show up twice: as recorded requests
 * and as spawned enemies. The number of pending timers tells whether another wave will come.
 */
#include "EnemySpawnTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

SpawnStageLayout WaveStage(WaveLayout waves, int killTarget = 100) {
    SpawnStageLayout stage;
    stage.killTarget = killTarget;
    stage.enemiesPerSec = 0;
    stage.bigZombie = waves;
    return stage;
}

// One wave makes one request whatever its size, so this counts waves that asked for enemies, not
// the enemies.
int WaveRequests(const EnemySpawnTestWorld& world) {
    int count = 0;
    for (const RecordedRequest& request : world.requests) {
        count += request.type == EnemyType::BigZombie ? 1 : 0;
    }
    return count;
}

TEST(BigZombieWaves, ComeAfterTheInitialDelayThenAtEveryIntervalOnlyWhenTheStageMakesThemSpawnable) {
    struct Case {
        bool isSpawnable;
        int waves; // within 3.5 s of entering Gameplay: at 1, 2 and 3 s
    };
    for (const Case& c : {Case{true, 3}, Case{false, 0}}) {
        EnemySpawnTestWorld world;
        // The layout reads: spawnable, first delay 1 s, 2 to 2 enemies, interval 1 to 1 s. The
        // checks at 0.9 s and 3.5 s stay clear of the wave times.
        world.LoadLevel({{WaveStage({c.isSpawnable, 1.0f, 2, 2, 1.0f, 1.0f})}});
        EXPECT_EQ(world.game().GetGroup(GameMatcher::SpanwableEnemyType()).count(), c.isSpawnable ? 1 : 0);
        world.level.gameStateService->SetState(GameState::Gameplay);
        world.RunSeconds(0.9f);
        EXPECT_EQ(WaveRequests(world), 0);
        world.RunSeconds(2.6f);
        EXPECT_EQ(WaveRequests(world), c.waves) << "isSpawnable " << c.isSpawnable;
        EXPECT_EQ(world.EnemiesNamed("TestBigZombie"), 2 * c.waves);
        EXPECT_EQ(world.EnemiesNamed("TestZombie"), 0);
    }
}

TEST(BigZombieWaves, GoOnlyToSpawnPointsThatTakeTheKindAndEndWhenNoneDoes) {
    SpawnPointLayout zombiesOnly;
    zombiesOnly.types = {"Zombie"};
    SpawnPointLayout bigOnly;
    bigOnly.types = {"BigZombie"};

    EnemySpawnTestWorld mixed;
    SpawnStageLayout stage = WaveStage({true, 0.5f, 1, 1, 0.5f, 0.5f});
    stage.points = {zombiesOnly, bigOnly, zombiesOnly};
    mixed.LoadLevel({{stage}});
    mixed.level.gameStateService->SetState(GameState::Gameplay);
    mixed.RunSeconds(3.0f);
    // Waves are due every 0.5 s, so the sixth falls right at the end of the 3 s; at least 5 leaves
    // room for it to land on either side.
    EXPECT_GE(mixed.EnemiesNamed("TestBigZombie"), 5);
    EXPECT_EQ(mixed.EnemiesFrom(mixed.SpawnPoint(0, 0, 1)), mixed.EnemiesNamed("TestBigZombie"));

    EnemySpawnTestWorld none;
    stage.points = {zombiesOnly};
    none.LoadLevel({{stage}});
    none.level.gameStateService->SetState(GameState::Gameplay);
    none.RunSeconds(3.0f);
    EXPECT_EQ(WaveRequests(none), 0);
    EXPECT_EQ(none.game().GetGroup(GameMatcher::Timer()).count(), 0) << "the chain ended";
}

TEST(BigZombieWaves, AWaveOnTheSectorChangeStepIsSkippedWithoutErrorAndTheChainGoesOn) {
    EnemySpawnTestWorld world;
    SpawnStageLayout first = WaveStage({}, 1);
    SpawnStageLayout second = WaveStage({}, 100);
    world.LoadLevel({{first}, {second}});
    world.PlayUntilTheStageStarts();

    // The kill that ends the sector and a wave fall on the same step, as when a wave timer fires
    // then: the next sector is current, with no current stage yet.
    KillOnCurrentStage(world.level.contexts, 1);
    world.RequestWave(EnemyType::BigZombie, glm::ivec2(2, 2), glm::vec2(0.5f, 0.5f));
    world.RunSteps(1);
    ASSERT_EQ(world.game().currentSector().index, 1);
    EXPECT_EQ(WaveRequests(world), 0) << "no stage to spawn for";
    EXPECT_EQ(world.level.world.log().errors(), std::vector<std::string>{});
    EXPECT_EQ(world.game().GetGroup(GameMatcher::Timer()).count(), 1) << "the next wave is set";

    // 0.6 s passes the 0.5 s interval once, enough for the second sector's stage to start and one
    // wave of 2 to arrive.
    world.RunSeconds(0.6f);
    ASSERT_EQ(world.CurrentStage(), &world.Stage(1, 0));
    EXPECT_EQ(WaveRequests(world), 1);
    EXPECT_EQ(world.EnemiesFrom(world.SpawnPoint(1, 0, 0)), 2) << "the next sector's stage gets the wave";
    EXPECT_EQ(world.level.world.log().errors(), std::vector<std::string>{});
}

TEST(BigZombieWaves, AWaveDrawingAFullSpawnPointAsksForNothingAndComesAgain) {
    EnemySpawnTestWorld world;
    SpawnStageLayout stage = WaveStage({true, 0.5f, 2, 2, 0.5f, 0.5f});
    // A limit of 0 makes the point full from the start. Waves are due at 0.5, 1, 1.5 and 2 s and
    // find only this point, yet a timer remains, unlike the case where no point takes the kind.
    stage.points = {SpawnPointLayout{0}};
    world.LoadLevel({{stage}});
    world.level.gameStateService->SetState(GameState::Gameplay);
    world.RunSeconds(2.1f);
    EXPECT_EQ(WaveRequests(world), 0);
    EXPECT_EQ(world.Spawned(), 0);
    EXPECT_EQ(world.game().GetGroup(GameMatcher::Timer()).count(), 1) << "the chain goes on";
}

} // namespace
} // namespace Quillon::Testing
