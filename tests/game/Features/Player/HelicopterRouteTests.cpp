/*
 * Flies the helicopter along its straight route through checkpoint boxes and checks how stops,
 * stage starts and sector changes act on each other. A sector change releases the stop that holds
 * the helicopter or, when no stop holds it, marks the next stop to be skipped. The tests load a
 * level, enter Gameplay, fly or place the helicopter, and clear stages to force sector changes.
 * Within a fixed step the player's systems run before stages and sectors, so a test runs one more
 * step before it reads how the helicopter reacted to a new sector.
 */
#include "RouteTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The numbers are the centres of boxes 2 units deep. With the helicopter's own 0.5 unit box,
// contact with Stop1 begins near z 8.75, which is 10 - 1 - 0.25.
const Checkpoint kStop1{"Stop1", "AddStopHelicopterCPComponent", 10};
const Checkpoint kStart1{"Start1", "AddStartStageHelicopterCPComponent", 20};
const Checkpoint kStop2{"Stop2", "AddStopHelicopterCPComponent", 40};
const Checkpoint kStart2{"Start2", "AddStartStageHelicopterCPComponent", 50};

class HelicopterRouteTest : public ::testing::Test {
protected:
    void Load(const std::vector<SectorLayout>& sectors, const std::vector<Checkpoint>& checkpoints) {
        RouteLayout layout;
        layout.helicopterCheckpoints = checkpoints;
        routes.Load(sectors, layout);
    }
    GameContext& game() { return *routes.level.contexts.game; }
    // Hides the Checkpoint struct inside the fixture and its tests, so a test that needs the type
    // has to write it with its namespace.
    GameEntity& Checkpoint(const std::string& name) { return routes.Entity(name); }
    PathAnimation& Helicopter() { return routes.Route("Helicopter"); }
    float HelicopterZ() { return routes.Object("Helicopter").position().z; }
    bool PlayerPathPlays() { return routes.Route("Player").tween().IsPlaying(); }
    void RunUntilReached(const std::string& checkpoint) {
        routes.RunUntil([&] { return Checkpoint(checkpoint).isReached(); });
    }

    RouteTestWorld routes;
};

TEST_F(HelicopterRouteTest, TheHelicopterGlidesToAHaltAtAStopAndFliesOnWhenTheSectorChanges) {
    // Three sectors of one stage each. A stage needs one kill, so a single ClearCurrentStage ends
    // the whole sector.
    Load({{{1}}, {{1}}, {{1}}}, {kStop1, kStart1, kStop2});
    EXPECT_FALSE(Helicopter().tween().IsPlaying()) << "waits for Gameplay";
    routes.Play();
    EXPECT_TRUE(Helicopter().tween().IsPlaying());
    EXPECT_LT(Helicopter().timeScale(), 0.1f) << "takes off from a standstill";
    EXPECT_FALSE(PlayerPathPlays());

    RunUntilReached("Stop1");
    EXPECT_TRUE(Checkpoint("Stop1").isActiveHelicopterCP());
    EXPECT_TRUE(PlayerPathPlays()) << "the player moves while the helicopter stands";
    routes.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Helicopter().timeScale(), 0.f);
    const float stoppedAt = HelicopterZ();
    // 19 is the near face of Start1's box: 20 less half its depth of 2.
    EXPECT_LT(stoppedAt, kStart1.z - 1.f) << "glided to a halt well before the next checkpoint";
    routes.RunSeconds(1.f);
    EXPECT_FLOAT_EQ(HelicopterZ(), stoppedAt);

    routes.ClearCurrentStage(); // sector 0 cleared: sector 1 comes
    routes.level.world.RunFixedSteps(1);
    ASSERT_EQ(routes.CurrentSectorIndex(), 1);
    EXPECT_TRUE(Checkpoint("Stop1").isCompleted());
    EXPECT_FALSE(Checkpoint("Stop1").isActiveHelicopterCP()) << "released when the helicopter flies on";
    EXPECT_FALSE(game().isSkipNextStopHelicopterCP());
    EXPECT_FALSE(PlayerPathPlays());

    RunUntilReached("Start1");
    EXPECT_TRUE(routes.Stage(1, 0).isStarted()) << "the stage-start checkpoint starts the sector's stage";
    RunUntilReached("Stop2");
    EXPECT_TRUE(Checkpoint("Stop2").isActiveHelicopterCP());
    EXPECT_FALSE(Checkpoint("Stop2").isCompleted());
}

TEST_F(HelicopterRouteTest, ASectorChangeBeforeTheFirstStopSkipsThatStop) {
    Load({{{1}}, {{1}}, {{1}}}, {kStop1, kStop2});
    routes.Play();
    routes.RunSeconds(0.2f);
    routes.ClearCurrentStage();
    routes.level.world.RunFixedSteps(1);
    ASSERT_EQ(routes.CurrentSectorIndex(), 1);
    // Guards the setup: below 8 the helicopter is still short of Stop1's box, so the sector
    // changed while no stop was active.
    ASSERT_LT(HelicopterZ(), kStop1.z - 2.f);
    EXPECT_TRUE(game().isSkipNextStopHelicopterCP());

    RunUntilReached("Stop1");
    EXPECT_TRUE(Checkpoint("Stop1").isCompleted());
    EXPECT_FALSE(Checkpoint("Stop1").isActiveHelicopterCP());
    EXPECT_FALSE(game().isSkipNextStopHelicopterCP()) << "the skip is used up";
    EXPECT_FALSE(PlayerPathPlays());
    routes.RunSeconds(1.f);
    // At 10 units per second, one second leads from about 8.75 to 18.75, so an unbraked flight
    // clears 15 with room to spare.
    EXPECT_GT(HelicopterZ(), kStop1.z + 5.f) << "flew on without slowing";

    RunUntilReached("Stop2");
    EXPECT_TRUE(Checkpoint("Stop2").isActiveHelicopterCP()) << "the stop after the skipped one holds";
}

TEST_F(HelicopterRouteTest, ASectorChangeBetweenTwoStopsSkipsTheNextOneAndTheLevelStillReachesGameOver) {
    Load({{{1}}, {{1}}, {{1}}}, {kStop1, kStart1, kStop2, kStart2});
    routes.Play();
    RunUntilReached("Stop1");
    routes.RunSeconds(0.5f);
    routes.ClearCurrentStage();
    RunUntilReached("Start1");
    ASSERT_TRUE(routes.Stage(1, 0).isStarted());
    ASSERT_LT(HelicopterZ(), kStop2.z);

    routes.ClearCurrentStage(); // while the helicopter flies between the stops
    routes.level.world.RunFixedSteps(1);
    ASSERT_EQ(routes.CurrentSectorIndex(), 2);
    // Stop1 was already completed by the previous sector change, so no stop is active now and the
    // skip falls on Stop2.
    EXPECT_TRUE(game().isSkipNextStopHelicopterCP());
    routes.RunUntil([&] { return routes.Stage(2, 0).isStarted(); });
    EXPECT_TRUE(Checkpoint("Stop2").isCompleted());
    EXPECT_FALSE(Checkpoint("Stop2").isActiveHelicopterCP()) << "passed without stopping";

    routes.ClearCurrentStage();
    // No sector follows the third, so clearing its only stage ends the level in that same step.
    EXPECT_EQ(routes.level.state(), GameState::GameOver);
    EXPECT_EQ(routes.level.result(), GameResult::Success);
}

TEST_F(HelicopterRouteTest, AStageStartRightAfterASectorChangeStartsTheNewSectorsFirstStage) {
    Load({{{1}}, {{1}, {1}}}, {kStart2});
    routes.Play();
    routes.RunSeconds(0.2f);
    // Holds the helicopter at the start of the route, far from Start2, while the sector changes.
    routes.PlaceHelicopter(0.f);
    routes.ClearCurrentStage();
    ASSERT_EQ(routes.CurrentSectorIndex(), 1);
    ASSERT_EQ(routes.CurrentStage(), nullptr) << "the new sector's stage request is not handled yet";

    // The checkpoint contact and the new sector's pending stage request now fall into the same
    // step. The start must reach stage 0 of sector 1; it must neither get lost because no stage is
    // current yet nor go to stage 1.
    routes.PlaceHelicopter(kStart2.z);
    routes.level.world.RunFixedSteps(1);
    EXPECT_TRUE(Checkpoint("Start2").isReached());
    EXPECT_TRUE(routes.Stage(1, 0).isStarted());
    EXPECT_EQ(routes.CurrentStage(), &routes.Stage(1, 0));
    EXPECT_FALSE(routes.Stage(1, 1).isStarted());

    routes.ClearCurrentStage(); // the stage really runs: its kills end it
    EXPECT_EQ(routes.CurrentStage(), &routes.Stage(1, 1));
}

TEST_F(HelicopterRouteTest, TwoStageStartsInARowEachStartTheStageCurrentAtThatMoment) {
    routes.level.enemyConfig.stageDelay = 100.f; // only the checkpoints start stages
    Load({{{1}, {1}}}, {kStart1, kStart2});
    routes.Play();
    routes.PlaceHelicopter(kStart1.z);
    routes.level.world.RunFixedSteps(1);
    EXPECT_TRUE(routes.Stage(0, 0).isStarted());
    EXPECT_FALSE(routes.Stage(0, 1).isStarted());

    routes.ClearCurrentStage();
    ASSERT_EQ(routes.CurrentStage(), &routes.Stage(0, 1));
    ASSERT_FALSE(routes.Stage(0, 1).isStarted());
    routes.PlaceHelicopter(kStart2.z);
    routes.level.world.RunFixedSteps(1);
    EXPECT_TRUE(routes.Stage(0, 1).isStarted());

    // Reset by hand so that a second start by Start1 would show. The z of 25 lies clear of both
    // boxes, so going back to 20 makes a fresh contact.
    routes.Stage(0, 1).isStarted(false);
    routes.PlaceHelicopter(kStart1.z + 5.f); // out, then into the first one again
    routes.level.world.RunFixedSteps(1);
    routes.PlaceHelicopter(kStart1.z);
    routes.level.world.RunFixedSteps(1);
    EXPECT_FALSE(routes.Stage(0, 1).isStarted()) << "a passed checkpoint starts nothing again";
}

TEST_F(HelicopterRouteTest, SlowFramesOfAThirdOfASecondMissNoCheckpointDeepEnoughForTheRouteSpeed) {
    // 10 units per second: at most 3.33 units per frame; each checkpoint overlaps the route for
    // 3.5 units (its depth plus the helicopter's size), at offsets that fall differently on the frames.
    std::vector<Quillon::Testing::Checkpoint> checkpoints;
    // The centres run from 30 to 83.5. The spacing of 10.7 is three frames of 3.33 units plus
    // about 0.7, so each box is met at a different point of the frame pattern than the one before.
    for (int i = 0; i < 6; ++i) {
        checkpoints.push_back({"Start" + std::to_string(i), "AddStartStageHelicopterCPComponent",
                               30.f + 10.7f * static_cast<float>(i), 3.f});
    }
    Load({{{1}}}, checkpoints);
    routes.Play();
    // The last box ends at 85, so at 100 the helicopter has passed every checkpoint.
    while (HelicopterZ() < 100.f) {
        routes.level.world.app().RunFrame(1.0 / 3.0);
    }
    for (const auto& checkpoint : checkpoints) {
        EXPECT_TRUE(Checkpoint(checkpoint.name).isReached()) << checkpoint.name;
    }
}

} // namespace
} // namespace Quillon::Testing
