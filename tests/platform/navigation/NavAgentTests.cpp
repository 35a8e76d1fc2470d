/*
 * Runs agents of a NavigationWorld tick by tick over small baked levels and checks how they get,
 * hold, walk and lose their paths. An agent is usually made on a baked mesh, given a destination
 * or a ready path, and then moved by world.Tick. A destination is answered in the next tick, so
 * its path is read after one, while a path handed over counts at once. The walking tests share
 * WalkUntilArrived, which ticks the world and lets the caller check a condition on the way. The
 * agents are references into the world, which must outlive them.
 */
#include "NavTestLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillon::Testing {
namespace {

// Height is left out because a placed agent may stand a little off y = 0. For (0, 0, 0) and (3, 9,
// 4) the result is 5.
float Ground2d(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

// Ticks until the agent stops having a way left, checking a condition on every tick.
template <class Check>
int WalkUntilArrived(NavigationWorld& world, NavAgent& agent, int maxTicks, Check check) {
    // Counting from 1 makes the result the number of ticks run, so times kFrame it is the time
    // walked. A walk that runs out of ticks gives -1, which is why callers ask for more than 0.
    for (int tick = 1; tick <= maxTicks; ++tick) {
        world.Tick(kFrame);
        // The check comes before the arrival test so that the last position is checked too. A
        // fatal assertion inside it leaves just the lambda, so the walk itself goes on after a
        // failure.
        check();
        // A pending request has no computed path yet, so a remaining distance of zero counts as
        // arrival only once nothing is pending.
        if (!agent.pathPending() && agent.remainingDistance() == 0.0f) {
            return tick;
        }
    }
    return -1;
}

TEST(NavAgents, WalkRoundAWallToTheirDestinationAndNeverThroughIt) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    agent.speed(6.0f);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));

    // 60 * 20 ticks of 1/60 s give the walk 20 simulated seconds, well above the 6 s allowed
    // below.
    const int ticks = WalkUntilArrived(world, agent, 60 * 20, [&] {
        ASSERT_FALSE(kMiddleWall.Contains(agent.position()))
            << "at " << agent.position().x << ", " << agent.position().z;
    });
    ASSERT_GT(ticks, 0) << "never arrived";
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(agent.position(), agent.destination()) << "arrival is exact";
    EXPECT_NEAR(agent.position().x, 8.0f, 1e-3f);
    // About 2 x 14.4 m at 6 m/s: it walked the way round at its speed, no shortcut.
    EXPECT_GT(ticks * kFrame, 28.0f / 6.0f);
    // At 6 m/s the two bounds stand for 28 m and 36 m, so the walk must take more than 280 and
    // fewer than 360 ticks.
    EXPECT_LT(ticks * kFrame, 36.0f / 6.0f);
}

TEST(NavAgents, ReportAPendingPathFromTheRequestUntilTheNextTick) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    EXPECT_FALSE(agent.pathPending());
    ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_FALSE(agent.hasPath());
    // The destination can be read at once, before there is a path to it.
    EXPECT_EQ(agent.destination(), glm::vec3(8, 0, 5));
    const glm::vec3 start = agent.position();
    // Placing an agent on the mesh may change its height but must keep x and z exactly, hence the
    // comparison with zero.
    EXPECT_EQ(Ground2d(start, {-8, 0, 0}), 0.0f);

    world.Tick(kFrame);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NE(agent.position(), start) << "it walks on the tick that computes its path";
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line from (-8, 0) to (8, 5) is already about 16.8 m, and the way round the wall
    // is longer, so one tick of walking leaves more than 16 m.
    EXPECT_GT(agent.remainingDistance(), 16.0f);
    const NavMeshPath path = agent.path();
    // The two ends and at least one turn at the wall.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().back().z, 5.0f, 1e-3f);
}

TEST(NavAgents, FollowAPathHandedToThem) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    agent.speed(8.0f);
    ASSERT_TRUE(agent.SetPath(path));
    // A path handed over needs no computing, so unlike SetDestination it leaves nothing pending.
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.path(), path);
    EXPECT_EQ(agent.destination(), path.corners().back());

    const int ticks = WalkUntilArrived(world, agent, 60 * 20,
                                       [&] { ASSERT_FALSE(kMiddleWall.Contains(agent.position())); });
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(agent.position(), path.corners().back());
    EXPECT_EQ(agent.path(), path) << "the path read back is the whole path, not what is left of it";
}

TEST(NavAgents, JoinAHandedPathAtItsNearestPointWhenItStartsElsewhere) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({-8, 0, -15}, {8, 0, -15}, path));
    ASSERT_EQ(path.corners().size(), 2u);
    // Standing near the middle of the path's one segment: it goes on to the end, not back to the start.
    NavAgent& agent = world.CreateAgent({1, 0, -13});
    // The nearest point of the segment is (1, 0, -15), 2 m to the side, with 7 m left from there
    // to the end.
    agent.speed(4.0f);
    ASSERT_TRUE(agent.SetPath(path));
    world.Tick(kFrame);
    EXPECT_GT(agent.position().x, 1.0f);
    // Joining sideways and then walking on is at most 2 + 7 = 9 m, while going back to the start
    // first would add the 9 m back to x = -8.
    EXPECT_LT(agent.remainingDistance(), 9.0f);
    ASSERT_GT(WalkUntilArrived(world, agent, 60 * 10, [] {}), 0);
    EXPECT_EQ(agent.position(), path.corners().back());
}

TEST(NavAgents, RefuseAnEmptyPathAndReportTheirPathInvalid) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    // The refusal is told by the return value, and it leaves the agent with no path at all.
    EXPECT_FALSE(agent.SetPath(NavMeshPath{}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent.hasPath());
}

TEST(NavAgents, SentOffTheMeshGetAPartialPathAndStopAtItsEnd) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    agent.speed(10.0f);
    // The ground ends at x = 20, so this point lies 30 m beyond it. The request is still accepted,
    // because a partial path can be found.
    ASSERT_TRUE(agent.SetDestination({50, 0, 0}));
    world.Tick(kFrame);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    ASSERT_GT(WalkUntilArrived(world, agent, 60 * 20, [] {}), 0);
    // The destination now reads as the end of the partial path and not as the point asked for,
    // since x stays below 20.
    EXPECT_EQ(agent.position(), agent.destination());
    EXPECT_GT(agent.position().x, 18.0f);
    EXPECT_LT(agent.position().x, 20.0f);
}

TEST(NavAgents, SentToTheSamePointDoNotOverlap) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& first = world.CreateAgent({-8, 0, -14});
    NavAgent& second = world.CreateAgent({-8, 0, -16});
    for (NavAgent* agent : {&first, &second}) {
        agent->radius(0.5f);
        agent->speed(5.0f);
        agent->SetDestination({8, 0, -15});
    }
    // 8 s for a walk of 16 m that takes about 3.2 s at 5 m/s, which leaves the two time to settle
    // against each other.
    for (int tick = 0; tick < 60 * 8; ++tick) {
        world.Tick(kFrame);
        // Two radii of 0.5 m keep the centres 1 m apart, with 1 mm allowed for rounding.
        ASSERT_GE(Ground2d(first.position(), second.position()), 1.0f - 1e-3f) << "tick " << tick;
    }
    // Both got there: one on the spot, the other against it.
    EXPECT_LT(Ground2d(first.position(), {8, 0, -15}), 1.1f);
    // The one that arrives second is held 1 m from the point, and 0.1 m is slack.
    EXPECT_LT(Ground2d(second.position(), {8, 0, -15}), 1.1f);
    // Both must come to rest, including the one that cannot reach the point and so could keep
    // pushing.
    EXPECT_EQ(first.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(second.velocity(), glm::vec3(0.0f));
}

TEST(NavAgents, PushedApartStayOnTheMesh) {
    NavigationWorld world;
    world.Bake(WallLevel());
    // Ten agents stacked on one point against the wall.
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 10; ++i) {
        // With all ten on the very same point there is no direction between them to part along.
        // The wall face is at x = -1, just 0.6 m away, so pushing apart could easily send some of
        // them into it.
        crowd.push_back(&world.CreateAgent({-1.6f, 0, 0}));
    }
    for (int tick = 0; tick < 120; ++tick) {
        world.Tick(kFrame);
    }
    NavMeshHit hit;
    for (NavAgent* agent : crowd) {
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_FALSE(kMiddleWall.Contains(agent->position()));
        // The small search range makes this a check on the agent's own spot: there must be mesh
        // within 5 cm of it.
        EXPECT_TRUE(world.SamplePosition(agent->position(), hit, 0.05f));
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares an agent with itself, which
        // makes 45 pairs for ten agents.
        for (std::size_t j = i + 1; j < crowd.size(); ++j) {
            EXPECT_GT(Ground2d(crowd[i]->position(), crowd[j]->position()), 0.5f) << i << " and " << j;
        }
    }
}

TEST(NavAgents, PlacedFarOffTheMeshAreNotOnItAndTakeNoRequests) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({100, 0, 100});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({8, 0, 0}));
    EXPECT_FALSE(agent.pathPending());
    NavMeshPath path;
    EXPECT_FALSE(agent.CalculatePath({8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    world.Tick(kFrame);
    // An agent too far from the mesh stays exactly where it was put and is not pulled to the
    // nearest ground.
    EXPECT_EQ(agent.position(), glm::vec3(100, 0, 100));

    // Half a metre above the ground is near enough for the mesh to be found, so the warp succeeds
    // and takes the agent down to it.
    EXPECT_TRUE(agent.Warp({-8, 0.5f, 0}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.position().y, 0.0f, 0.2f) << "placing puts it on the ground";
}

TEST(NavAgents, DisabledAreOffTheMeshAndStandStill) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    agent.SetDestination({-8, 0, 8});
    world.Tick(kFrame);
    agent.enabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    // Disabling drops the path as well, so enabling the agent again puts it on the mesh without
    // resuming the walk.
    EXPECT_FALSE(agent.hasPath());
    const glm::vec3 before = agent.position();
    world.Tick(kFrame);
    EXPECT_EQ(agent.position(), before);
    agent.enabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST(NavAgents, StoppedKeepTheirPathWithoutWalkingIt) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    const glm::vec3 start = agent.position();
    agent.SetDestination({-8, 0, 8});
    agent.isStopped(true);
    world.Tick(kFrame);
    // The path is still computed while the agent is stopped. The second tick shows that a path
    // already there is not walked either.
    world.Tick(kFrame);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.position(), start);
    agent.isStopped(false);
    world.Tick(kFrame);
    EXPECT_GT(agent.position().z, 0.0f);
}

TEST(NavAgents, StopAtAGateThatClosesAndGoOnWhenItOpens) {
    NavigationWorld world;
    // The obstacle has to exist before the bake to get polygons it can close later. It is disabled
    // here so that the first path leads through the gap.
    NavObstacle& gate = world.CreateObstacle();
    gate.center(kGap.center);
    gate.size(kGap.size);
    gate.enabled(false);
    world.Bake(BarrierLevel());
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    agent.speed(5.0f);
    agent.SetDestination({8, 0, 0});
    // This tick computes the path through the open gap, so the gate closes on an agent already
    // under way.
    world.Tick(kFrame);
    ASSERT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);

    gate.enabled(true);
    for (int tick = 0; tick < 60 * 4; ++tick) {
        world.Tick(kFrame);
        ASSERT_FALSE(kGap.Contains(agent.position())) << "walked into the closed gate";
    }
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent.position().x, -1.0f);
    // The gap starts at x = -1, so the agent must have walked up to within 2 m of the gate and
    // waited there.
    EXPECT_GT(agent.position().x, -3.0f);

    gate.enabled(false);
    // No new destination is given: the agent has to remember the point first asked for. The first
    // tick must already replan, or the agent, standing at the end of its partial path, would count
    // as arrived and fail the check on x.
    ASSERT_GT(WalkUntilArrived(world, agent, 60 * 10, [] {}), 0);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent.position().x, 8.0f, 1e-3f);
}

TEST(NavAgents, ArePlacedAgainOnANewMesh) {
    NavigationWorld world;
    // Made before there is a mesh, the agent is on none until the bake places it, with no Warp or
    // enabling needed.
    NavAgent& agent = world.CreateAgent({-8, 0, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    world.Bake(WallLevel());
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({8, 0, 0}));
}

} // namespace
} // namespace Quillon::Testing
