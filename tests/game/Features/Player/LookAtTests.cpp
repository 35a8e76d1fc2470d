/*
 * Checks the chain that aims the player: a marker travels its own route, a look-at point follows
 * the marker, and the player turns to face that point. The marker obeys stop checkpoints and
 * sector changes by the same hold, release and skip rules as the helicopter, with flags of its
 * own. The last tests call CriticallyDampedFollow directly, without a level, to pin down its
 * formula, its overshoot rule and its handling of bad smoothing times.
 */
#include "RouteTestWorld.h"
#include "game/Features/Player/CriticallyDampedFollow.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quillon::Testing {
namespace {

const Checkpoint kMarkerStop1{"MarkerStop1", "AddStopLookAtCPComponent", 10};
const Checkpoint kMarkerStop2{"MarkerStop2", "AddStopLookAtCPComponent", 30};

class LookAtTest : public ::testing::Test {
protected:
    // By default three sectors of one stage each, enough for two sector changes before the level
    // ends.
    void Load(const std::vector<SectorLayout>& sectors = {{{1}}, {{1}}, {{1}}}) {
        RouteLayout layout;
        layout.markerCheckpoints = {kMarkerStop1, kMarkerStop2};
        routes.Load(sectors, layout);
    }
    GameContext& game() { return *routes.level.contexts.game; }
    PathAnimation& Marker() { return routes.Route("Marker"); }
    float MarkerZ() { return routes.Object("Marker").position().z; }

    RouteTestWorld routes;
};

TEST_F(LookAtTest, TheMarkerWaitsAtItsStopAndMovesOnWhenTheSectorChanges) {
    Load();
    routes.Play();
    EXPECT_TRUE(Marker().tween().IsPlaying());
    routes.RunUntil([&] { return routes.Entity("MarkerStop1").isReached(); });
    EXPECT_TRUE(routes.Entity("MarkerStop1").isActiveLookAtCP());
    // The marker has no glide: its path is already paused when the stop counts as reached, so its
    // position can be compared at once.
    EXPECT_FALSE(Marker().tween().IsPlaying());
    const float waitingAt = MarkerZ();
    routes.RunSeconds(1.f);
    EXPECT_FLOAT_EQ(MarkerZ(), waitingAt);

    routes.ClearCurrentStage();
    routes.level.world.RunFixedSteps(1);
    EXPECT_TRUE(routes.Entity("MarkerStop1").isCompleted());
    EXPECT_FALSE(routes.Entity("MarkerStop1").isActiveLookAtCP());
    EXPECT_TRUE(Marker().tween().IsPlaying());
    routes.RunUntil([&] { return routes.Entity("MarkerStop2").isReached(); });
    EXPECT_TRUE(routes.Entity("MarkerStop2").isActiveLookAtCP());
}

TEST_F(LookAtTest, SectorChangesBeforeTheFirstStopAndBetweenStopsEachSkipTheNextStop) {
    Load();
    routes.Play();
    routes.RunSeconds(0.2f);
    routes.ClearCurrentStage();
    routes.level.world.RunFixedSteps(1);
    EXPECT_TRUE(game().isSkipNextStopLookAtCp());
    routes.RunUntil([&] { return routes.Entity("MarkerStop1").isReached(); });
    EXPECT_TRUE(routes.Entity("MarkerStop1").isCompleted());
    // The skip covers one stop and is used up here, so the next sector change has to set it anew.
    EXPECT_FALSE(game().isSkipNextStopLookAtCp());
    EXPECT_TRUE(Marker().tween().IsPlaying());

    routes.RunSeconds(0.2f);
    // This layout has no helicopter checkpoints, so the test sets the flag itself before it clears
    // the stage.
    routes.Stage(1, 0).isStarted(true); // as the helicopter's stage-start checkpoint would
    routes.ClearCurrentStage();
    routes.level.world.RunFixedSteps(1);
    ASSERT_EQ(routes.CurrentSectorIndex(), 2);
    EXPECT_TRUE(game().isSkipNextStopLookAtCp());
    routes.RunUntil([&] { return routes.Entity("MarkerStop2").isReached(); });
    EXPECT_TRUE(routes.Entity("MarkerStop2").isCompleted());
    EXPECT_FALSE(routes.Entity("MarkerStop2").isActiveLookAtCP());
}

TEST_F(LookAtTest, ThePlayerFacesTheLookAtPointAndKeepsItsRotationWhenTheLookVectorIsZeroOrVertical) {
    // Play is not called, so the player's own path does not carry it away from (0, 2, 0) and the
    // expected directions stay exact.
    Load();
    MetaEntity& lookAt = routes.AddZoomOutLookAt({0, 2, 10}); // the player stands at (0, 2, 0)
    lookAt.RemoveVelocity(); // without one the camera follow leaves the point where the test puts it
    Transform& lookAtObject = *lookAt.transform().instance;
    Transform& player = routes.Object("Player");
    routes.level.world.RunFixedSteps(1);
    EXPECT_NEAR(glm::distance(player.forward(), glm::vec3(0, 0, 1)), 0.f, 1e-4f);

    lookAtObject.position({10, 2, 0});
    routes.level.world.RunFixedSteps(1);
    EXPECT_NEAR(glm::distance(player.forward(), glm::vec3(1, 0, 0)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(player.up(), glm::vec3(0, 1, 0)), 0.f, 1e-4f) << "world up as up";
    const glm::quat facing = player.rotation();

    // The player's own position gives a zero look vector; the points 10 above and 10 below give
    // vectors parallel to world up. None of them defines a heading, so the last rotation has to
    // stay.
    for (glm::vec3 degenerate : {glm::vec3(0, 2, 0), glm::vec3(0, 12, 0), glm::vec3(0, -8, 0)}) {
        lookAtObject.position(degenerate);
        routes.level.world.RunFixedSteps(1);
        const glm::quat now = player.rotation();
        // A quaternion and its negation are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(now, facing)), 1.f, 1e-6f) << degenerate.y;
        EXPECT_FALSE(std::isnan(now.w)) << degenerate.y;
    }
}

TEST_F(LookAtTest, TheLookAtPointSitsOnTheMarkerInTheMenuAndGlidesAfterItInPlay) {
    Load();
    routes.cameraConfig.playerLookAtDumping = 0.5f;
    MetaEntity& lookAt = routes.AddZoomOutLookAt({0, 0, 0});
    Transform& follower = *lookAt.transform().instance;
    routes.level.world.RunFrame();
    EXPECT_EQ(follower.position(), routes.Object("Marker").position()) << "exactly on it in the main menu";
    EXPECT_EQ(lookAt.velocity().value, glm::vec3(1.0f)) << "the menu leaves the velocity alone";

    // The velocity of 1 given at creation survived a frame in the menu; it is the state change
    // made here that clears it.
    routes.level.gameStateService->SetState(GameState::MainMenu);
    routes.level.world.RunFixedSteps(1);
    EXPECT_EQ(lookAt.velocity().value, glm::vec3(0.0f)) << "entering the menu stops it";

    routes.Play();
    routes.RunSeconds(0.5f);
    const float behind = MarkerZ() - follower.position().z;
    EXPECT_GT(behind, 0.1f) << "trails the moving marker";
    EXPECT_GT(lookAt.velocity().value.z, 0.f);
    // With the marker held still, five seconds are ten times the smoothing time of 0.5, ample for
    // the point to close the gap.
    Marker().Pause();
    routes.RunSeconds(5.f);
    EXPECT_NEAR(glm::distance(follower.position(), routes.Object("Marker").position()), 0.f, 1e-3f);

    routes.level.gameStateService->SetState(GameState::GameOver);
    routes.level.world.RunFixedSteps(1);
    const glm::vec3 paused = follower.position();
    // The marker's path is paused, so this move by hand stays in place and would draw the point
    // along if it still followed.
    routes.Object("Marker").position({5, 5, 5});
    routes.RunSeconds(0.5f);
    EXPECT_EQ(follower.position(), paused) << "other states leave it where it is";
}

TEST(CriticallyDampedFollow, OneStepFollowsTheDampedFormula) {
    // smoothing 1, dt 0.5: omega 2, x 1, k 1 / 2.715.
    const FollowStep step = CriticallyDampedFollow({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 1.f, 0.5f);
    // The offset from the target is -10 and omega times offset times dt is another -10, so -20
    // times k is added to the target: 10 - 7.37 = 2.63. The velocity is 0 - 2 * -10 = 20, times k,
    // about 7.37.
    EXPECT_NEAR(step.position.x, 10.f - 20.f / 2.715f, 1e-4f);
    EXPECT_NEAR(step.velocity.x, 20.f / 2.715f, 1e-4f);
}

TEST(CriticallyDampedFollow, AStepThatWouldPassTheTargetStopsOnItWithoutVelocity) {
    struct Case {
        glm::vec3 current, target, velocity;
    };
    // The third case shoots past the target on x while y and z are still short of it. Passing is
    // judged for the vector as a whole, so all three axes land on the target together.
    for (const Case& c :
         {Case{{0, 0, 0}, {10, 0, 0}, {1000, 0, 0}}, Case{{0, 0, 0}, {0, 3, 4}, {0, 300, 400}},
          Case{{5, 5, 5}, {0, 0, 0}, {-900, -10, -10}}}) {
        const FollowStep step = CriticallyDampedFollow(c.current, c.target, c.velocity, 1.f, 0.1f);
        EXPECT_EQ(step.position, c.target);
        EXPECT_EQ(step.velocity, glm::vec3(0.f));
    }
    // Moving away from the target, or not yet there, is no passing.
    const FollowStep away = CriticallyDampedFollow({0, 0, 0}, {10, 0, 0}, {-50, 0, 0}, 1.f, 0.1f);
    // By the same formula the step ends near x = -3.9 with a velocity of about -29.5: farther from
    // the target than before, yet left alone.
    EXPECT_LT(away.position.x, 10.f);
    EXPECT_NE(away.velocity, glm::vec3(0.f));
}

TEST(CriticallyDampedFollow, ASmoothingTimeOfZeroOrLessOrNaNActsAsTheMinimum) {
    // Zero would make omega infinite, and NaN compares false with everything, so a plain "less
    // than the minimum" test would let it through. The last value is positive but still below the
    // minimum.
    for (float smoothing : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), 1e-9f}) {
        const FollowStep step =
            CriticallyDampedFollow({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, smoothing, 1.f / 60.f);
        EXPECT_NEAR(step.position.x, 10.f, 1e-3f) << smoothing;
        EXPECT_FALSE(std::isnan(step.velocity.x)) << smoothing;
        EXPECT_FALSE(std::isinf(step.velocity.x)) << smoothing;
    }
}

} // namespace
} // namespace Quillon::Testing
