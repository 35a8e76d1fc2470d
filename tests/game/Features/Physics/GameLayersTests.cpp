/*
 * Checks the game's layer setup: the names, which layer pairs collide, and what that means for
 * bodies moving through a scene. The physics world is global, so it is reset and given the layers
 * before each test and reset again afterwards. The scene test moves enemies by hand, steps the
 * physics and reads the contacts as input entities, which it destroys after each step.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingWorld.h"
#include "game/Features/Physics/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace Quillon;

namespace {

constexpr float kStep = 0.02f;

class GameLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from a fresh world, so names and ignored pairs set by an earlier test cannot hide
        // something Apply leaves out.
        Physics::Reset();
        GameLayers::Apply(Physics::world());
    }
    void TearDown() override { Physics::Reset(); }
};

TEST_F(GameLayersTest, TheGamesLayersAreNamed) {
    struct Case {
        const char* name;
        int layer;
    };
    for (auto [name, layer] : {Case{"Default", GameLayers::Default}, Case{"Ground", GameLayers::Ground},
                               Case{"Enemy", GameLayers::Enemy}, Case{"Building", GameLayers::Building},
                               Case{"Explosive", GameLayers::Explosive}, Case{"Route", GameLayers::Route},
                               Case{"EnemyHit", GameLayers::EnemyHit}}) {
        EXPECT_EQ(Physics::world().NameToLayer(name), layer) << name;
    }
}

TEST_F(GameLayersTest, EnemiesMeetOnlyRouteTriggersAndEveryOtherPairStillMeets) {
    using namespace GameLayers;
    struct Case {
        int a;
        int b;
        bool meet;
    };
    // Enemy bodies meet route triggers and nothing else, not even each other, and EnemyHit meets
    // none of the layers listed with it. The remaining rows guard against switching off ordinary
    // pairs.
    const std::vector<Case> cases = {
        {Enemy, Enemy, false},       {Enemy, Default, false},     {Enemy, Ground, false},
        {Enemy, Building, false},    {Enemy, Explosive, false},   {Enemy, IgnoreRaycast, false},
        {Enemy, Route, true},        {Route, Route, false},       {Route, Default, false},
        {Route, Ground, false},      {Default, Ground, true},     {Explosive, Ground, true},
        {Explosive, Default, true},  {Building, Explosive, true}, {Default, Default, true},
        {EnemyHit, Route, false},    {EnemyHit, Enemy, false},    {EnemyHit, Default, false},
        {EnemyHit, EnemyHit, false},
    };
    // Each pair is asked in both orders, since the answer must not depend on which layer comes
    // first.
    for (const Case& c : cases) {
        EXPECT_EQ(!Physics::GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << " and " << c.b;
        EXPECT_EQ(!Physics::GetIgnoreLayerCollision(c.b, c.a), c.meet) << c.b << " and " << c.a;
    }
}

TEST_F(GameLayersTest, ACrowdWalkingThroughAWallIntoARouteTriggerReportsOnlyTheTriggerAndQueriesStillFindIt) {
    // Three kinematic enemy bodies (trigger capsules) on top of each other, with detectors, walking
    // through a wall and the ground into a route point; a crate on the ground keeps its contacts.
    BindingWorld world;
    std::string enemies;
    // Every enemy's text ends with a comma because the wall follows it in the object list. Layer 9
    // has to equal GameLayers::Enemy, or the masked queries below would find nothing.
    for (int i = 0; i < 3; ++i) {
        enemies += R"({"name": "Enemy)" + std::to_string(i) + R"(", "layer": 9, "position": [-4, 0.5, 0],
            "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
                           {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                           {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "isTrigger": true},
                           {"type": "CollisionEventsDetector", "detectStayEvents": true}]},)";
    }
    // The ground's top is at y = 0 and the enemy capsules reach from -0.4 to 1.4, so they overlap
    // the ground as well as the wall on their way. The crate's underside starts at 1.5, leaving it
    // room to fall and land.
    world.Load(R"({"objects": [)" + enemies + R"(
        {"name": "Wall", "position": [-2, 0.5, 0], "components": [
            {"type": "SceneObjectEntity"}, {"type": "BoxCollider", "size": [0.5, 3, 3]}]},
        {"name": "Ground", "layer": 8, "position": [0, -0.5, 0], "components": [
            {"type": "SceneObjectEntity"}, {"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "PathPoint", "layer": 12, "position": [2, 0.5, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyPathPointComponent"]},
            {"type": "BoxCollider", "size": [1, 2, 3], "isTrigger": true}]},
        {"name": "Crate", "position": [6, 2, 0], "components": [
            {"type": "SceneObjectEntity"}, {"type": "Rigidbody", "mass": 1},
            {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "CollisionEventsDetector"}]}
    ]})");
    world.RunFrame();

    // Collects the names of the enemies whose detectors fired, not of what they touched.
    std::set<std::string> detectorTargets;
    int crateCollisions = 0;
    // Runs 31 steps, taking x from -4 to -4 + 0.2 * 30 = 2, the centre of the route point. Around
    // steps 7 to 13 the capsules overlap the wall, which spans -2.25 to -1.75.
    for (int step = 0; step <= 30; ++step) {
        for (int i = 0; i < 3; ++i) {
            world.Object("Enemy" + std::to_string(i)).transform().position({-4.0f + 0.2f * step, 0.5f, 0});
        }
        Physics::Simulate(kStep);
        for (InputEntity* input : world.contexts.input->GetEntities()) {
            if (input->hasTrigger()) {
                GameEntity* detector = input->trigger().detectorEntity.Get();
                GameEntity* other = input->trigger().triggerEntity.Get();
                ASSERT_NE(detector, nullptr);
                ASSERT_NE(other, nullptr);
                EXPECT_TRUE(detector->isEnemy() && other->isEnemyPathPoint()) << "only the route point";
                detectorTargets.insert(detector->sceneObject().instance->name());
            }
            if (input->hasCollision()) {
                GameEntity* detector = input->collision().detectorEntity.Get();
                ASSERT_NE(detector, nullptr);
                EXPECT_FALSE(detector->isEnemy()) << "an enemy body made a solid contact";
                // Only the enemies and the crate carry detectors, so a contact not detected by an
                // enemy belongs to the crate.
                ++crateCollisions;
            }
            // Without this, the next step would read the same contact again and count it twice.
            input->Destroy();
        }
        // At step 20 the enemies are at x = -4 + 4 = 0, the centre of the overlap sphere and on
        // the path of the sweep.
        if (step == 20) {
            // Midway into the route point: a query on the enemy layer still finds all three.
            std::array<Collider*, 8> found{};
            // The mask has one bit per layer, so only enemies are counted although the wall is
            // also within 5 units. The array has room for eight, so a surplus hit would show up.
            const int count =
                Physics::OverlapSphereNonAlloc({0, 0.5f, 0}, 5.0f, found, 1 << GameLayers::Enemy);
            EXPECT_EQ(count, 3);
            std::array<RaycastHit, 8> hits{};
            // Runs from z = -5 to z = 5 through three capsules at the same spot. Each must be
            // reported, not just the first, and being triggers must not exclude them.
            EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0.5f, -5}, 0.1f, {0, 0, 1}, hits, 10.0f,
                                                  1 << GameLayers::Enemy),
                      3)
                << "a shot's sweep through the crowd";
        }
    }
    EXPECT_EQ(detectorTargets, (std::set<std::string>{"Enemy0", "Enemy1", "Enemy2"}));
    EXPECT_GT(crateCollisions, 0) << "the crate landing on the ground is still reported";
}

} // namespace
