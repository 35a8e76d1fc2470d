/*
 * Bakes meshes from ground planes and boxes and probes them with SamplePosition and CalculatePath,
 * since the mesh itself is not looked at directly. The cases cover a bake without sources, the
 * ground inside and around boxes, and settings or sizes that are refused with std::runtime_error.
 * Each test has its own NavigationWorld, so no mesh carries over from one to the next.
 */
#include "NavTestLevel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quillon::Testing {
namespace {

TEST(NavMeshBake, WithoutSourcesLeavesNoMeshAndEveryPathInvalid) {
    NavigationWorld world;
    const NavMeshBakeReport report = world.Bake({});
    EXPECT_FALSE(world.hasNavMesh());
    EXPECT_EQ(report.polygonCount, 0u);
    NavMeshPath path;
    EXPECT_FALSE(world.CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST(NavMeshBake, KeepsTheGroundInsideASolidBoxOffTheMesh) {
    NavigationWorld world;
    // The box covers 2 to 8 in x and z and 0 to 4 in y, so (5, 0, 5) is under its middle, 3 m from
    // the nearest side and out of reach of the 1 m searches below.
    const WallBox block{{5.0f, 2.0f, 5.0f}, {6.0f, 4.0f, 6.0f}};
    world.Bake(std::vector{Ground(), Solid(block)});
    ASSERT_TRUE(world.hasNavMesh());

    NavMeshHit hit;
    EXPECT_FALSE(world.SamplePosition({5.0f, 0.0f, 5.0f}, hit, 1.0f)) << "the box interior became an island";
    EXPECT_FALSE(world.SamplePosition({5.0f, 4.0f, 5.0f}, hit, 1.0f))
        << "the roof of a solid box is walkable";
    ASSERT_TRUE(world.SamplePosition({-5.0f, 0.3f, -5.0f}, hit, 1.0f));
    EXPECT_NEAR(hit.position.x, -5.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
}

TEST(NavMeshBake, KeepsTheAgentRadiusClearOfSolids) {
    NavigationWorld world;
    NavMeshBakeSettings settings;
    settings.agentRadius = 1.0f;
    world.Bake(std::vector{Ground(), Solid(kMiddleWall)}, settings);

    NavMeshHit hit;
    // The wall face is at x = 1: half a radius off it there is no mesh, two radii off there is.
    EXPECT_FALSE(world.SamplePosition({1.5f, 0.0f, 0.0f}, hit, 0.1f));
    EXPECT_TRUE(world.SamplePosition({3.0f, 0.0f, 0.0f}, hit, 0.1f));
}

TEST(NavMeshBake, RejectsSettingsOutOfRangeNamingTheSetting) {
    struct Case {
        const char* field;
        NavMeshBakeSettings settings;
    };
    NavMeshBakeSettings zeroCell;
    zeroCell.cellSize = 0.0f;
    NavMeshBakeSettings negativeRadius;
    negativeRadius.agentRadius = -1.0f;
    NavMeshBakeSettings steep;
    steep.agentMaxSlope = 90.0f;
    for (const auto& [field, settings] :
         {Case{"cellSize", zeroCell}, {"agentRadius", negativeRadius}, {"agentMaxSlope", steep}}) {
        // A fresh world for each case, so that no result depends on the bake tried before it.
        NavigationWorld world;
        try {
            world.Bake(WallLevel(), settings);
            ADD_FAILURE() << field << " was accepted";
        } catch (const std::runtime_error& e) {
            // The message must contain the name of the setting, which tells the caller which of
            // several values to change.
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

TEST(NavMeshBake, RefusesALevelTooLargeForTheCellSizeAndKeepsTheOldMesh) {
    NavigationWorld world;
    world.Bake(WallLevel());
    NavMeshBakeSettings fine;
    fine.cellSize = 0.05f;
    // 1000 m at 0.05 m a cell is 20000 cells a side, or 400 million in all. The bake has to throw
    // before it replaces the mesh of the first one.
    EXPECT_THROW(world.Bake(std::vector{Ground(1000.0f)}, fine), std::runtime_error);
    NavMeshPath path;
    EXPECT_TRUE(world.CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
}

TEST(NavMeshBake, GivesTheRaisedTopOfAWalkableBoxButNotTheGroundInsideIt) {
    NavigationWorld world;
    // A height of 3 m centred at y = 1.5 puts the underside on the ground and the top at y = 3.
    const NavMeshBuildSource platform{NavMeshSourceShape::Box, NavMeshSourceKind::Walkable,
                                      glm::translate(glm::mat4(1.0f), glm::vec3{0.0f, 1.5f, 0.0f}),
                                      glm::vec3{0.0f}, glm::vec3{10.0f, 3.0f, 10.0f}};
    world.Bake(std::vector{Ground(), platform});
    NavMeshHit hit;
    ASSERT_TRUE(world.SamplePosition({0.0f, 3.0f, 0.0f}, hit, 0.5f));
    EXPECT_NEAR(hit.position.y, 3.0f, 0.2f);
    // The top is 3 m up, beyond the 0.5 m range, so a hit here could come just from ground left
    // under the box.
    EXPECT_FALSE(world.SamplePosition({0.0f, 0.0f, 0.0f}, hit, 0.5f));
}

} // namespace
} // namespace Quillon::Testing
