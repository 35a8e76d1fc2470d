/*
 * Tests navigation through scene components: scenes are loaded from JSON, NavMesh::Bake builds the
 * mesh from their sources, and Navigation::Tick moves the agents and the objects they sit on. The
 * mesh is reached through static calls and shared by all tests, so the fixture clears it before
 * each one. The usual order is load, bake, then look up objects and tick. Objects are switched,
 * moved and copied along the way to see that agents and obstacles keep in step with them.
 */
#include "NavTestLevel.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

namespace Quillon::Testing {
namespace {

// The wall level as a scene: a 40 x 40 ground plane and a 2 x 2 x 24 wall, the wall a unit box scaled.
constexpr const char* kWallScene = R"({"objects": [
  {"name": "Ground", "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [40, 0, 40]}]},
  {"name": "Wall", "position": [0, 1, 0], "scale": [2, 2, 24],
   "components": [{"type": "NavMeshSource", "kind": "Solid"}]},
  {"name": "Zombie", "position": [-8, 0, 0],
   "components": [{"type": "NavMeshAgent", "speed": 6, "radius": 0.4, "angularSpeed": 720}]},
  {"name": "Lost", "position": [100, 0, 100], "components": [{"type": "NavMeshAgent"}]}
]})";

// The barrier level with a gate in its gap; the gate's obstacle is disabled as it loads.
constexpr const char* kGateScene = R"({"objects": [
  {"name": "Ground", "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [40, 0, 40]}]},
  {"name": "North", "position": [0, 1, 11], "components": [{"type": "NavMeshSource", "kind": "Solid", "size": [2, 2, 18]}]},
  {"name": "South", "position": [0, 1, -11], "components": [{"type": "NavMeshSource", "kind": "Solid", "size": [2, 2, 18]}]},
  {"name": "Gate", "position": [0, 1, 0], "children": [
    {"name": "Blocker", "components": [{"type": "NavMeshObstacle", "size": [2, 2, 4]}]}]},
  {"name": "Barricade", "active": false, "position": [0, 1, 0],
   "components": [{"type": "NavMeshObstacle", "size": [2, 2, 4]}]}
]})";

// Gives each test its own scenes on top of the shared navigation data. Load has to come before
// Find, which looks in scene 0 and dereferences the result, so the path given must name an object
// that exists.
class NavigationScene : public ::testing::Test {
protected:
    // Without this, a mesh baked by an earlier test could still answer the samples and paths of
    // the next one.
    void SetUp() override { NavMesh::RemoveAllNavMeshData(); }

    Scene& Load(const char* json) { return scenes.LoadSceneFromString("Level", json, "Level.json"); }
    SceneObject& Find(const char* path) { return *scenes.GetSceneAt(0).Find(path); }

    LogCapture log;
    // Scenes are loaded from strings here, so the asset folder does not have to exist.
    SceneManager scenes{"/nonexistent-test-assets"};
};

TEST_F(NavigationScene, AgentsMoveTheirObjectsRoundAWallAndFaceTheWayTheyWalk) {
    Load(kWallScene);
    const NavMeshBakeReport report = NavMesh::Bake();
    EXPECT_GT(report.polygonCount, 0u);
    SceneObject& zombie = Find("Zombie");
    auto& agent = *zombie.GetComponent<NavMeshAgent>();
    // The speed and radius come from the scene's JSON, so this also shows that the fields were
    // read.
    EXPECT_EQ(agent.speed(), 6.0f);
    EXPECT_EQ(agent.radius(), 0.4f);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));

    bool turnedToWalk = false;
    // The pending test keeps the loop going before the first path is there, when the remaining
    // distance alone could end it. The limit is 10 simulated seconds.
    for (int tick = 0; tick < 60 * 10 && (agent.pathPending() || agent.remainingDistance() > 0.0f); ++tick) {
        Navigation::Tick(kFrame);
        const glm::vec3 at = zombie.transform().position();
        ASSERT_FALSE(kMiddleWall.Contains(at)) << "tick " << tick << " at " << at.x << ", " << at.z;
        // The length is tested first because a zero velocity cannot be normalized. A dot product
        // above 0.99 means facing within about 8 degrees of the way walked; at 720 degrees a
        // second the object turns 12 degrees a tick, so it can catch up soon after each corner.
        if (glm::length(agent.velocity()) > 0.0f &&
            glm::dot(zombie.transform().forward(), glm::normalize(agent.velocity())) > 0.99f) {
            turnedToWalk = true;
        }
    }
    // This compares the object's transform and not the agent's own position, so the movement must
    // have reached the scene.
    EXPECT_EQ(zombie.transform().position(), agent.destination());
    EXPECT_NEAR(zombie.transform().position().x, 8.0f, 1e-3f);
    EXPECT_TRUE(turnedToWalk);
}

TEST_F(NavigationScene, AgentsOfObjectsFarFromTheMeshAreNotOnIt) {
    Load(kWallScene);
    NavMesh::Bake();
    auto& lost = *Find("Lost").GetComponent<NavMeshAgent>();
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({8, 0, 0}));
    Navigation::Tick(kFrame);
    // The tick must not write a position for an agent that is on no mesh, so the object stays
    // exactly where the scene put it.
    EXPECT_EQ(Find("Lost").transform().position(), glm::vec3(100, 0, 100));
}

TEST_F(NavigationScene, AgentsFollowTheirObjectWhenTheGameMovesIt) {
    Load(kWallScene);
    NavMesh::Bake();
    SceneObject& zombie = Find("Zombie");
    auto& agent = *zombie.GetComponent<NavMeshAgent>();

    // Taken off, moved and put back, as a pool does: the agent starts where the object now is.
    zombie.SetActive(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    zombie.transform().position({8, 0, 8});
    zombie.SetActive(true);
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.SetDestination({8, 0, 12}), true);
    Navigation::Tick(kFrame);
    // The walk starts from z = 8, where the object was moved while inactive, and not from where
    // the agent was taken off.
    EXPECT_GT(zombie.transform().position().z, 8.0f);

    // Moved while walking: it goes on from there with the same path.
    zombie.transform().position({5, 0, 8});
    Navigation::Tick(kFrame);
    // One tick at 6 m/s is 0.1 m, so x stays near 5. Had the agent's old position won, x would be
    // back at about 8.
    EXPECT_NEAR(zombie.transform().position().x, 5.0f, 0.2f);
    EXPECT_TRUE(agent.hasPath());
    // 3 s at 6 m/s is enough for 18 m, and from (5, 8) to (8, 12) it is just 5 m.
    for (int tick = 0; tick < 60 * 3; ++tick) {
        Navigation::Tick(kFrame);
    }
    EXPECT_EQ(zombie.transform().position(), agent.destination());
}

TEST_F(NavigationScene, GateObstaclesCloseTheWayOnlyWhileEnabled) {
    Load(kGateScene);
    auto& blocker = *Find("Gate/Blocker").GetComponent<NavMeshObstacle>();
    // Disabled before the bake, the blocker still has to get its polygons, which carvesNavMesh
    // confirms below.
    blocker.enabled(false);
    NavMesh::Bake();
    EXPECT_TRUE(blocker.carvesNavMesh());

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    blocker.enabled(true);
    NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The blocker component itself stays enabled. Switching off its parent object must be enough
    // to open the way.
    Find("Gate").SetActive(false);
    NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationScene, ObstaclesOfInactiveObjectsGetTheirPolygonsAtTheBakeAndCloseWhenActivated) {
    Load(kGateScene);
    // Takes the other obstacle in the gap out of play, so that only the barricade can change the
    // result.
    Find("Gate/Blocker").GetComponent<NavMeshObstacle>()->enabled(false);
    NavMesh::Bake();
    SceneObject& barricade = Find("Barricade");
    // The barricade's object is inactive during the bake, yet it must have polygons by now, since
    // activating it later does not bake again.
    EXPECT_TRUE(barricade.GetComponent<NavMeshObstacle>()->carvesNavMesh());
    NavMeshPath path;
    NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    barricade.SetActive(true);
    NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavigationScene, BakesOnlyActiveEnabledSources) {
    Load(R"({"objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [20, 0, 20]}]},
      {"name": "Hidden", "active": false, "position": [30, 0, 0],
       "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [20, 0, 20]}]}
    ]})");
    NavMesh::Bake();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f));
    // The hidden plane would cover 20 to 40 in x and the visible one ends at x = 10, so mesh near
    // x = 30 could come only from the inactive object.
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f));
}

TEST_F(NavigationScene, CopiesOfAnAgentKeepItsDesignerFields) {
    Load(kWallScene);
    NavMesh::Bake();
    // The copy is made after the bake, so its agent has to find its place on the existing mesh by
    // itself.
    SceneObject& copy = scenes.Instantiate(Find("Zombie"));
    auto& agent = *copy.GetComponent<NavMeshAgent>();
    EXPECT_EQ(agent.speed(), 6.0f);
    EXPECT_EQ(agent.angularSpeed(), 720.0f);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavigationScene, MalformedNavigationFieldsFailTheLoadNamingTheField) {
    struct Case {
        const char* components;
        const char* field;
    };
    // Three kinds of bad value: a name that is no known shape, text where a number belongs, and a
    // size with two numbers instead of three.
    for (auto [components, field] : {Case{R"([{"type": "NavMeshSource", "shape": "Sphere"}])", "shape"},
                                     {R"([{"type": "NavMeshAgent", "speed": "fast"}])", "speed"},
                                     {R"([{"type": "NavMeshObstacle", "size": [1, 2]}])", "size"}}) {
        // Wraps the component list in a scene with one object, so that the field under test is the
        // one thing wrong with it.
        const std::string json =
            std::string(R"({"objects": [{"name": "Thing", "components": )") + components + "}]}";
        try {
            scenes.LoadSceneFromString("Bad", json, "Bad.json");
            ADD_FAILURE() << field << " was accepted";
        } catch (const SceneLoadError& e) {
            const std::string message = e.what();
            // The message must name the source passed to the load as well as the field, so that
            // the bad entry can be found.
            EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace Quillon::Testing
