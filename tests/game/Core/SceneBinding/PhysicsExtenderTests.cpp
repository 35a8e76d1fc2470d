/*
 * Checks the extenders that take colliders, bodies and navigation agents from the scene into
 * entity components. Some keep a pointer to the scene component, while others store numbers read
 * from it, with centres in world space. Several also switch the scene component off, so the tests
 * look at its enabled state beside the entity's data. Each test loads its own scene into the
 * fixture's world and runs one frame before reading anything.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

// GoogleTest constructs the fixture before SetUp and destroys it after TearDown, so both resets
// happen while the world exists, the first one before a scene is loaded.
class PhysicsExtenderTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    void TearDown() override { Physics::Reset(); }

    BindingWorld world;
};

// The damage box is stored in world space as a centre and half extents. The building at (2, 0, 0)
// and the child's offset (0, 1, 0) give the centre (2, 1, 0), and the size (4, 2, 6) is halved to
// (2, 1, 3).
TEST_F(PhysicsExtenderTest, BuildingTakesItsColliderBodyAndDamageBoxWhoseColliderGoesOff) {
    world.Load(R"({"objects": [
        {"name": "Building", "position": [2, 0, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddColliderComponent", "AddRigidBodyComponent"]},
            {"type": "BoxCollider", "size": [2, 2, 2]},
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "damage", "component": "BoxCollider"}}],
         "children": [{"name": "DamageBox", "id": "damage", "position": [0, 1, 0],
                       "components": [{"type": "BoxCollider", "size": [4, 2, 6], "isTrigger": true}]}]},
        {"name": "Wall", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddColliderComponent", "AddRigidBodyComponent"]},
            {"type": "SphereCollider"}]}
    ]})");
    world.RunFrame();

    GameEntity& building = *world.EntityOf("Building");
    EXPECT_EQ(building.collider().value, &world.Get<BoxCollider>("Building"));
    // The entity can also be found from its collider, and the key is the building's own collider,
    // not the damage box on its child.
    EXPECT_EQ(world.contexts.game->GetEntityWithCollider(&world.Get<BoxCollider>("Building")), &building);
    EXPECT_EQ(building.rigidBody().value, &world.Get<Rigidbody>("Building"));
    EXPECT_EQ(building.buildingDamageBox().center, glm::vec3(2, 1, 0));
    EXPECT_EQ(building.buildingDamageBox().halfExtents, glm::vec3(2, 1, 3));
    // The extents are still right although the collider ends up disabled, so its size has to
    // survive being switched off.
    EXPECT_FALSE(world.Get<BoxCollider>("Building/DamageBox").enabled());

    GameEntity& wall = *world.EntityOf("Wall");
    // The extender accepts different kinds of collider: a box on Building and a sphere here.
    EXPECT_EQ(wall.collider().value, &world.Get<SphereCollider>("Wall"));
    EXPECT_FALSE(wall.hasRigidBody()) << "no body, no component";
}

// A missing collider is reported, whereas the missing body of Wall in the test above just means no
// component. The entity itself is still made.
TEST_F(PhysicsExtenderTest, ObjectWithoutColliderIsReportedByAddColliderComponent) {
    world.Load(R"({"objects": [
        {"name": "Ghost", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddColliderComponent"]}]}
    ]})");
    world.RunFrame();
    EXPECT_FALSE(world.EntityOf("Ghost")->hasCollider());
    EXPECT_TRUE(world.log().Contains("object \"Ghost\": AddColliderComponent: the object has no collider"));
}

// The range's centre is the turret's position (0, 0, 5) plus the child's offset (0, 2, 0), which
// gives (0, 2, 5). Blind names no sphere and gets no component. Spawn refers to a collider on its
// own object through its own id.
TEST_F(PhysicsExtenderTest, SpheresGiveTheirRadiusAndOnlyTheSpawnAreaIsSwitchedOff) {
    world.Load(R"({"objects": [
        {"name": "Turret", "position": [0, 0, 5], "components": [
            {"type": "SceneObjectEntity"},
            {"type": "AddDetectionSphereComponent", "sphereCollider": {"ref": "range", "component": "SphereCollider"}}],
         "children": [{"name": "Range", "id": "range", "position": [0, 2, 0],
                       "components": [{"type": "SphereCollider", "radius": 7, "isTrigger": true}]}]},
        {"name": "Blind", "components": [{"type": "SceneObjectEntity"}, {"type": "AddDetectionSphereComponent"}]},
        {"name": "Spawn", "id": "spawn", "components": [
            {"type": "SceneObjectEntity"},
            {"type": "SphereCollider", "radius": 3, "isTrigger": true},
            {"type": "AddSpawnPointRadiusComponent", "sphereCollider": {"ref": "spawn", "component": "SphereCollider"}}]}
    ]})");
    world.RunFrame();

    GameEntity& turret = *world.EntityOf("Turret");
    EXPECT_EQ(turret.detectionSphere().center, glm::vec3(0, 2, 5));
    EXPECT_EQ(turret.detectionSphere().radius, 7.0f);
    // The detection sphere is only read, so its collider stays on, while the spawn area's collider
    // below goes off once its radius is taken.
    EXPECT_TRUE(world.Get<SphereCollider>("Turret/Range").enabled());
    EXPECT_FALSE(world.EntityOf("Blind")->hasDetectionSphere());

    EXPECT_EQ(world.EntityOf("Spawn")->spawnPointRadius().value, 3.0f);
    EXPECT_FALSE(world.Get<SphereCollider>("Spawn").enabled());
}

// The enemy's agent is disabled, yet the entity keeps a pointer to it, so it can still be reached
// from there. The generator lists the agents under its root in child order and leaves out A2,
// which is inactive.
TEST_F(PhysicsExtenderTest, EnemyAgentIsSwitchedOffAndTheGeneratorKeepsItsActiveAgents) {
    world.Load(R"({"objects": [
        {"name": "Zombie", "components": [
            {"type": "SceneObjectEntity"}, {"type": "NavMeshAgent"}, {"type": "AddNavAgentComponent"}]},
        {"name": "Generator", "components": [
            {"type": "SceneObjectEntity"}, {"type": "AddNavPathGeneratorComponent", "agentsRoot": {"ref": "agents"}}],
         "children": [{"name": "Agents", "id": "agents", "children": [
            {"name": "A1", "components": [{"type": "NavMeshAgent"}]},
            {"name": "A2", "active": false, "components": [{"type": "NavMeshAgent"}]},
            {"name": "A3", "components": [{"type": "NavMeshAgent"}]}]}]}
    ]})");
    world.RunFrame();

    NavMeshAgent& agent = world.Get<NavMeshAgent>("Zombie");
    EXPECT_EQ(world.EntityOf("Zombie")->navAgent().instance, &agent);
    EXPECT_FALSE(agent.enabled());

    const NavPathGeneratorComponent& generator = world.EntityOf("Generator")->navPathGenerator();
    EXPECT_EQ(generator.root, &world.Object("Generator/Agents"));
    EXPECT_EQ(generator.agents,
              (std::vector<NavMeshAgent*>{&world.Get<NavMeshAgent>("Generator/Agents/A1"),
                                          &world.Get<NavMeshAgent>("Generator/Agents/A3")}));
    // The component starts without paths, even though its agents are already listed.
    EXPECT_TRUE(generator.paths.empty());
}

} // namespace
} // namespace Quillon
