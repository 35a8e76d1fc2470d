/*
 * Checks how obstacles close and open parts of a baked mesh. A bake sets aside polygons for the
 * obstacles that exist at that time, and enabling or disabling an obstacle then closes or opens
 * them without another bake. The order is therefore obstacle first, Bake second, switching after
 * that. The effect is read from the status and corners of paths computed directly by the world,
 * with no ticks.
 */
#include "NavTestLevel.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The gate fills the 4 m gap of the barrier and is left enabled, so a caller who wants the way
// open must disable it. Call this before Bake, or the gate has no polygons to close.
NavObstacle& AddGate(NavigationWorld& world) {
    NavObstacle& gate = world.CreateObstacle();
    gate.center(kGap.center);
    gate.size(kGap.size);
    return gate;
}

TEST(NavObstacles, ClosingTheOnlyWayMakesPathsPartialAndOpeningItMakesThemCompleteAgain) {
    NavigationWorld world;
    NavObstacle& gate = AddGate(world);
    gate.enabled(false);
    const NavMeshBakeReport report = world.Bake(BarrierLevel());
    // The gate is disabled during the bake and still gets its polygons; otherwise enabling it
    // later could close nothing.
    EXPECT_GT(gate.polygonCount(), 0u);
    EXPECT_EQ(report.obstaclePolygonCount, gate.polygonCount());

    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    gate.enabled(true);
    // The closing counts for the very next path. The return value is not checked, as it would not
    // tell a partial path from a complete one.
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    // The near face of the gate is at 0 - 2 / 2 = -1, so the partial path has to end on the
    // starting side.
    EXPECT_LT(path.corners().back().x, kGap.center.x - kGap.size.x * 0.5f) << "the path ends beyond the gate";

    gate.enabled(false);
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST(NavObstacles, ClosedByTwoObstaclesStayClosedUntilBothAreDisabled) {
    NavigationWorld world;
    NavObstacle& first = AddGate(world);
    NavObstacle& second = AddGate(world);
    world.Bake(BarrierLevel());
    NavMeshPath path;
    first.enabled(false);
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    // Both obstacles cover the same gap, so a polygon may open again only when no enabled obstacle
    // is left on it.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    second.enabled(false);
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST(NavObstacles, LeaveTheGroundAroundThemOpen) {
    NavigationWorld world;
    NavObstacle& gate = AddGate(world);
    world.Bake(BarrierLevel());
    ASSERT_TRUE(gate.enabled());
    // Both points are on the near side of the gate, with the gate's neighbours between them.
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({-8, 0, -8}, {-3, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Two corners mean one straight segment. A third would show that polygons beside the gate had
    // been closed with it.
    EXPECT_EQ(path.corners().size(), 2u) << "the straight way past the gate was closed";
}

TEST(NavObstacles, ReroutesPathsWhenThereIsAnotherWay) {
    NavigationWorld world;
    NavObstacle& gate = world.CreateObstacle();
    // This obstacle stands on open ground and covers -2 to 2 in x and -1 to 1 in z, right across
    // the straight line between the two points, with free ground on both sides.
    gate.center({0.0f, 1.0f, 0.0f});
    gate.size({4.0f, 2.0f, 2.0f});
    world.Bake(std::vector{Ground()});
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners().size(), 3u);
    EXPECT_FALSE(PathEntersBox(path, WallBox{gate.center(), gate.size()}));
}

TEST(NavObstacles, MadeAfterTheBakeCloseNothingUntilTheNextBake) {
    NavigationWorld world;
    world.Bake(BarrierLevel());
    NavObstacle& gate = AddGate(world);
    // Polygons are handed out by the bake, so an obstacle made after it has none, and being
    // enabled changes nothing yet.
    EXPECT_EQ(gate.polygonCount(), 0u);
    NavMeshPath path;
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    world.Bake(BarrierLevel());
    world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

} // namespace
} // namespace Quillon::Testing
