/*
 * Covers what happens to a path after it was computed: when an agent counts as done with it, and
 * what becomes of it when an obstacle changes the mesh. Closed polygons make a stored path be
 * planned anew when it is handed over, and agents already holding paths are replanned during later
 * ticks, at most replanBudget of them a tick. The gate must exist before the bake in these tests,
 * since it gets its polygons there.
 */
#include "NavTestLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace Quillon::Testing {
namespace {

// Unlike a gate left as created, this one takes its state from the caller, so the first paths can
// be computed through an open gap.
NavObstacle& AddGate(NavigationWorld& world, bool enabled) {
    NavObstacle& gate = world.CreateObstacle();
    gate.center(kGap.center);
    gate.size(kGap.size);
    gate.enabled(enabled);
    return gate;
}

TEST(NavFinishedPath, HoldsOnlyOnceTheAgentHasWalkedItsPathToWithinItsStoppingDistanceOrRadius) {
    struct Case {
        float radius;
        float stoppingDistance;
        float stopShortBy; // the agent is stopped this far before the end
        bool finished;
    };
    // The limit is the larger of the two lengths. With radius 0.5 and no stopping distance, 0.4 m
    // left is finished and 1.0 m is not; with radius 0.2 and stopping distance 2, 1.5 m left is
    // finished and 3 m is not.
    for (const Case& c :
         {Case{0.5f, 0.0f, 0.0f, true}, Case{0.5f, 0.0f, 0.4f, true}, Case{0.5f, 0.0f, 1.0f, false},
          Case{0.2f, 2.0f, 1.5f, true}, Case{0.2f, 2.0f, 3.0f, false}}) {
        NavigationWorld world;
        world.Bake(WallLevel());
        NavAgent& agent = world.CreateAgent({-8, 0, -15});
        agent.radius(c.radius);
        agent.stoppingDistance(c.stoppingDistance);
        agent.speed(6.0f);
        // A straight 10 m along z = -15, clear of the wall, which ends at z = -12, so the
        // remaining distance shrinks evenly.
        ASSERT_TRUE(agent.SetDestination({-8 + 10.0f, 0, -15}));
        EXPECT_FALSE(agent.hasFinishedPath()) << "pending";
        world.Tick(kFrame);
        EXPECT_FALSE(agent.hasFinishedPath()) << "on its way";
        // A stopped agent keeps its remaining distance and may never get below the limit, so the
        // tick count is what ends the loop then.
        for (int tick = 0; tick < 600 && agent.remainingDistance() > c.stopShortBy; ++tick) {
            world.Tick(kFrame);
            // At 6 m/s a tick covers 0.1 m, so the agent is stopped when one more step would reach
            // the limit. For 0.4 that is at 0.5 m left or a little less.
            if (agent.remainingDistance() - 0.1f <= c.stopShortBy) {
                agent.isStopped(true);
            }
        }
        EXPECT_EQ(agent.hasFinishedPath(), c.finished)
            << "radius " << c.radius << ", stopping distance " << c.stoppingDistance << ", left "
            << agent.remainingDistance();
    }
}

TEST(NavFinishedPath, HoldsForEveryAgentOfACrowdSentToOneEndPoint) {
    NavigationWorld world;
    world.Bake(WallLevel());
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 5; ++i) {
        // Neighbours start 0.9 m apart in z and 0.3 m in x, about 0.95 m in all. That is more than
        // two radii of 0.4 m, so nobody overlaps at the start.
        NavAgent& agent =
            world.CreateAgent({-10.0f + 0.3f * static_cast<float>(i % 2), 0, -16.0f + 0.9f * i});
        agent.radius(0.4f);
        agent.speed(5.0f);
        agent.SetDestination({8, 0, -14});
        crowd.push_back(&agent);
    }
    int finished = 0;
    for (int tick = 0; tick < 60 * 10 && finished < 5; ++tick) {
        world.Tick(kFrame);
        // Counting starts again every tick, so all five must be finished at the same time; one
        // that was finished and then pushed away does not count.
        finished = 0;
        for (NavAgent* agent : crowd) {
            finished += agent->hasFinishedPath() ? 1 : 0;
        }
    }
    EXPECT_EQ(finished, 5);
    int onTheSpot = 0;
    for (NavAgent* agent : crowd) {
        onTheSpot += agent->position() == glm::vec3(8, 0, -14) ? 1 : 0;
    }
    EXPECT_LE(onTheSpot, 1) << "a crowd cannot stand on one point, so position equality is no arrival test";
}

TEST(NavPathHandOver, APathOverPolygonsClosedSinceItWasComputedIsReplanned) {
    NavigationWorld world;
    NavObstacle& gate = AddGate(world, false);
    world.Bake(BarrierLevel());
    NavMeshPath stored;
    // The path is stored while the gate is open, so it leads over polygons that the second case
    // closes.
    ASSERT_TRUE(world.CalculatePath({-8, 0, 0}, {8, 0, 0}, stored));
    ASSERT_EQ(stored.status(), NavMeshPathStatus::PathComplete);

    struct Case {
        bool gateClosed;
        bool replanned;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        gate.enabled(c.gateClosed);
        NavAgent& agent = world.CreateAgent({-8, 0, 0});
        world.Tick(kFrame); // the gate change is answered before the hand-over
        ASSERT_TRUE(agent.SetPath(stored));
        // A stored path that is still open is taken as it is. One over closed polygons is accepted
        // too, but turns into a pending request.
        EXPECT_EQ(agent.pathPending(), c.replanned) << "gate closed: " << c.gateClosed;
        world.Tick(kFrame);
        EXPECT_EQ(agent.pathStatus(),
                  c.gateClosed ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
        if (c.gateClosed) {
            // The destination follows the end of the new partial path, so it no longer reads as
            // the stored path's last corner.
            EXPECT_LT(agent.destination().x, kGap.center.x) << "the new path ends before the gate";
        }
        for (int tick = 0; tick < 60 * 5; ++tick) {
            world.Tick(kFrame);
            ASSERT_FALSE(c.gateClosed && kGap.Contains(agent.position())) << "walked into the closed gate";
        }
        // Removes the agent so that the next case has the world to itself. The reference must not
        // be used after this.
        world.DestroyAgent(agent);
    }
}

TEST(NavPathHandOver, ReplansAfterAnObstacleChangeSpreadOverTicksWithinTheBudget) {
    NavigationWorld world;
    NavObstacle& gate = AddGate(world, false);
    world.Bake(BarrierLevel());
    // At most three agents are replanned in one tick after an obstacle change.
    world.replanBudget(3);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        NavAgent& agent = world.CreateAgent({-12, 0, -4.0f + i});
        // Standing still, nobody can pass the gap before its turn comes, so every agent's path
        // still leads through the gate when it closes.
        agent.speed(0.0f); // they hold their paths where they stand
        agent.SetDestination({12, 0, -4.0f + i});
        agents.push_back(&agent);
    }
    world.Tick(kFrame);
    for (NavAgent* agent : agents) {
        // All eight have their paths after a single tick, so new requests are not held back by the
        // budget of three.
        ASSERT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    }

    gate.enabled(true);
    std::vector<int> replannedAfterTick;
    for (int tick = 0; tick < 4; ++tick) {
        world.Tick(kFrame);
        int partial = 0;
        for (NavAgent* agent : agents) {
            partial += agent->pathStatus() == NavMeshPathStatus::PathPartial ? 1 : 0;
        }
        replannedAfterTick.push_back(partial);
    }
    // Three in the first tick, three in the second, the last two in the third, and nobody is left
    // for the fourth.
    EXPECT_EQ(replannedAfterTick, (std::vector<int>{3, 6, 8, 8}));

    // Opening again sweeps once more; an agent destroyed mid-sweep leaves no one out.
    gate.enabled(false);
    world.Tick(kFrame);
    world.DestroyAgent(*agents[0]);
    // The destroyed agent's pointer has to go from the list too, because the loop below reads
    // every agent in it.
    agents.erase(agents.begin());
    // After the first tick at most five agents still wait, which takes two more ticks at three a
    // tick, so three are enough.
    for (int tick = 0; tick < 3; ++tick) {
        world.Tick(kFrame);
    }
    for (NavAgent* agent : agents) {
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    }
}

} // namespace
} // namespace Quillon::Testing
