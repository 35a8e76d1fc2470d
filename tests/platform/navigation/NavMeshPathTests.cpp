/*
 * Asks a baked world for paths and checks their status, corners and length, without agents or
 * ticks, because CalculatePath answers at once. A path is complete, partial when the target is off
 * the mesh, or invalid when the start is. The return value is true for partial paths too, so the
 * status has to be read to tell them from complete ones.
 */
#include "NavTestLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillon::Testing {
namespace {

TEST(NavMeshPaths, GoRoundAWallInsteadOfThroughIt) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -8.0f, 1e-3f);
    EXPECT_NEAR(path.corners().back().x, 8.0f, 1e-3f);
    EXPECT_FALSE(PathEntersBox(path, kMiddleWall));
    // The bound is 2 x 14.42 - 0.5, about 28.3 m, while the straight line through the wall is 16
    // m. The wall ends at z = 12 and z = -12, which is where the 12 comes from.
    EXPECT_GT(path.length(), 2.0f * glm::length(glm::vec2{8.0f, 12.0f}) - 0.5f);
}

TEST(NavMeshPaths, ToADestinationOffTheMeshArePartialAndEndOnTheMesh) {
    NavigationWorld world;
    world.Bake(WallLevel());
    struct Case {
        const char* where;
        glm::vec3 target;
    };
    for (auto [where, target] : {Case{"inside the wall", {0.0f, 0.0f, 0.0f}},
                                 {"beyond the ground", {60.0f, 0.0f, 0.0f}},
                                 {"high above", {8.0f, 30.0f, 0.0f}}}) {
        // A new path for each case, so corners left from the case before cannot pass for a result.
        NavMeshPath path;
        EXPECT_TRUE(world.CalculatePath({-8, 0, 0}, target, path)) << where;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial) << where;
        ASSERT_FALSE(path.corners().empty()) << where;
        NavMeshHit hit;
        // The last corner has to lie on the mesh itself, within 0.2 m, and not at the target asked
        // for.
        EXPECT_TRUE(world.SamplePosition(path.corners().back(), hit, 0.2f)) << where;
    }
}

TEST(NavMeshPaths, FromAPointOffTheMeshAreInvalid) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavMeshPath path;
    EXPECT_FALSE(world.CalculatePath({100, 0, 100}, {8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST(NavMeshPaths, CopyOutAsManyCornersAsFit) {
    const NavMeshPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, NavMeshPathStatus::PathComplete);
    glm::vec3 two[2];
    // The path has three corners and the array room for two, so the first two are copied and the
    // count returned is the number written.
    EXPECT_EQ(path.GetCornersNonAlloc(two), 2u);
    EXPECT_EQ(two[1], glm::vec3(1, 0, 0));
    NavMeshPath cleared = path;
    cleared.ClearCorners();
    EXPECT_TRUE(cleared.corners().empty());
    // Clearing resets the status as well, so a path without corners does not go on reading as
    // complete.
    EXPECT_EQ(cleared.status(), NavMeshPathStatus::PathInvalid);
}

} // namespace
} // namespace Quillon::Testing
