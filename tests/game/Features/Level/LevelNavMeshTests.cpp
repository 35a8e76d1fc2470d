/*
 * Loads levels that bake a navmesh from their own ground and wall and checks when that mesh
 * exists: before the agents start, after a restart, and no longer once the level is unloaded. Path
 * queries across the wall show that the mesh is usable. A level too large to bake must fail like a
 * missing scene and bring the previous level back, with a mesh of its own.
 */
#include "LevelTestWorld.h"

#include "game/Features/Level/LevelNavMesh.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon::Testing {
namespace {

// A level of `side` x `side` m of ground with a wall across its middle, baked as it loads, and a
// route agent that looks for its path as soon as the scene's behaviours start.
std::string NavLevel(const std::string& name, float side = 40.0f) {
    const std::string size = std::to_string(side);
    // The ground is 1 m thick and centred at -0.5, so its top lies at height 0. The wall covers z
    // -12 to 12; with the default side the ground reaches from -20 to 20, which leaves 8 m at both
    // ends for a way round. The agent at x -8 stands clear of the wall on one side.
    return R"({"objects": [
        {"name": "LevelContext", "components": [{"type": "SceneContext"}, {"type": "LevelNavMesh"}]},
        {"name": "Ground", "position": [0, -0.5, 0], "components": [
            {"type": "NavMeshSource", "size": [)" +
           size + ", 1, " + size + R"(]}]},
        {"name": "Wall", "position": [0, 1, 0], "components": [
            {"type": "NavMeshSource", "kind": "Solid", "size": [2, 2, 24]}]},
        {"name": "Marker)" +
           name + R"(", "position": [-8, 0, 0], "components": [{"type": "NavMeshAgent"}]}
    ]})";
}

class LevelNavMeshTest : public ::testing::Test {
protected:
    // Navmesh data is shared by the whole process, so it is cleared on both sides of a test: a
    // leftover mesh could make a check pass without any bake.
    void SetUp() override { NavMesh::RemoveAllNavMeshData(); }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    int ErrorsContaining(const std::string& text) {
        int count = 0;
        for (const std::string& line : level.world.log().errors()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    LevelTestWorld level;
};

TEST_F(LevelNavMeshTest, ALoadedLevelHasItsNavmeshBeforeItsAgentsLookForPathsAndLosesItOnUnload) {
    level.SetZones({{"Walled", "Plain"}}, 0, false, [](const std::string& name) {
        return name == "Walled" ? NavLevel(name) : MarkerScene(name);
    });
    // Only started here, not run to its end, so that the loop below can stop at the first frame in
    // which the scene is present and look at the agent then.
    Task<> load = level.levelService->LoadLevel(0, 0);
    // The first frame after the scene came: its behaviours have started, nothing has ticked yet.
    for (int frame = 0; frame < 10 && !level.IsLoaded("Walled"); ++frame) {
        level.world.RunFrame();
    }
    ASSERT_TRUE(level.IsLoaded("Walled"));
    NavMeshAgent& agent = level.world.Get<NavMeshAgent>("MarkerWalled");
    EXPECT_TRUE(agent.isOnNavMesh()) << "placed on the mesh baked as the scene loaded";
    level.Finish(load);
    ASSERT_EQ(level.world.log().errors(), std::vector<std::string>{});

    ASSERT_TRUE(Navigation::world().hasNavMesh());
    NavMeshPath path;
    // The two points face each other across the wall. A straight path would have just its two end
    // corners, so more than two means that the path bends.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u) << "round the wall, not through it";

    // The marker scene bakes nothing, so a mesh found after this load could only be left over from
    // the walled level.
    level.Load(0, 1);
    EXPECT_FALSE(level.IsLoaded("Walled"));
    EXPECT_FALSE(Navigation::world().hasNavMesh()) << "the level's navmesh went with it";
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
}

TEST_F(LevelNavMeshTest, ReloadingALevelBakesItsNavmeshAgain) {
    level.SetZones({{"Walled"}}, 0, false, [](const std::string& name) { return NavLevel(name); });
    level.Load(0, 0);
    level.Finish(level.levelService->RestartCurrentStage());
    ASSERT_TRUE(Navigation::world().hasNavMesh()) << "the old scene's unload came before the new bake";
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
}

TEST_F(LevelNavMeshTest, ALevelWhoseNavmeshCannotBeBakedFailsToLoadNamingItAndTheLevelBeforeComesBack) {
    // Far more ground than the bake's grid holds.
    level.SetZones({{"Good", "Huge"}}, 0, false, [](const std::string& name) {
        return name == "Good" ? NavLevel(name) : NavLevel(name, 4000.0f);
    });
    level.Load(0, 0);
    level.world.log().Clear();

    level.contexts.meta->ReplaceGameResult(GameResult::Success);
    level.contexts.input->isLoadLevelRequest(true);
    // This step turns the request into a load. Without it "Good" would still be loaded with no
    // load running, and the wait below would end at once.
    level.world.RunFixedSteps(1);
    ASSERT_TRUE(level.contexts.meta->hasLevelLoading());
    level.RunUntil([&] { return level.IsLoaded("Good") && !level.contexts.meta->hasLevelLoading(); });

    EXPECT_EQ(ErrorsContaining("WaitForLevelLoadSystem: the level scene \"Huge\" (zone 0, level 1) could "
                               "not be loaded: the navmesh of the level scene \"Huge\" could not be baked: "
                               "navmesh bake: the level spans"),
              1);
    EXPECT_FALSE(level.IsLoaded("Huge"));
    EXPECT_EQ(level.sceneName(), "Good");
    // The failed load had already replaced the first scene, so this mesh has to come from loading
    // "Good" a second time.
    ASSERT_TRUE(Navigation::world().hasNavMesh()) << "the level that came back baked its own";
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
}

} // namespace
} // namespace Quillon::Testing
