/*
 * Tests what a gate and a civilian do when their entity dies, and how the gate follows the game
 * state. The gate tests load a walled level, bake the navigation mesh while the gate is still
 * open, and then compare the obstacles' enabled flags with the path found through the gap. A
 * separate test counts state listeners to show that a destroyed gate takes its own with it. Deaths
 * are made by setting isDead directly, and frames have to run before the behaviours' reaction is
 * checked.
 */
#include "BuildingTestWorld.h"

#include "game/Features/Buildings/CivilianBehaviour.h"
#include "game/Features/Buildings/GateBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// A wall across the ground with a gap, and a gate in the gap whose bars and post close it off.
constexpr const char* kGateLevel = R"({"objects": [
  {"name": "Ground", "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [40, 0, 40]}]},
  {"name": "North", "position": [0, 1, 11], "components": [{"type": "NavMeshSource", "kind": "Solid", "size": [2, 2, 18]}]},
  {"name": "South", "position": [0, 1, -11], "components": [{"type": "NavMeshSource", "kind": "Solid", "size": [2, 2, 18]}]},
  {"name": "Gate", "position": [0, 1, 0], "components": [
      {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]},
      {"type": "AddHealthComponent", "health": 50},
      {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "gate-box", "component": "BoxCollider"}},
      {"type": "GateBehaviour", "toDisable": [{"ref": "gate-solid"}]}],
   "children": [
      {"name": "DamageBox", "id": "gate-box", "components": [{"type": "BoxCollider", "size": [4, 2, 6], "isTrigger": true}]},
      {"name": "Solid", "id": "gate-solid", "layer": 10, "components": [{"type": "BoxCollider", "size": [1, 2, 4]}]},
      {"name": "Bars", "components": [{"type": "Animator"}, {"type": "NavMeshObstacle", "size": [2, 2, 2]}],
       "children": [{"name": "Post", "position": [0, 0, 1.5], "components": [{"type": "NavMeshObstacle", "size": [2, 2, 1]}]}]}]}
]})";

// The trigger leads from Closed to Open and no transition leaves Open, so a gate that has been
// opened cannot fall back to its closed state.
constexpr const char* kGateController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}],
  "entry": "Closed",
  "states": [
    {"name": "Closed", "loop": true,
     "transitions": [{"to": "Open", "conditions": [{"parameter": "Open", "mode": "trigger"}]}]},
    {"name": "Open", "loop": true, "motion": {"type": "sink", "depth": 2.5}}]})";

class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The navigation data is global and outlives a fixture, so it is cleared both before and
        // after each test; otherwise one test's mesh could answer another's path query.
        NavMesh::RemoveAllNavMeshData();
        world.Load(kGateLevel);
        world.world.Get<Animator>("Gate/Bars")
            .controller(AnimatorController::Parse(kGateController, "Gate.json"));
        NavMesh::Bake(); // between the load and play, as the game computes its routes
    }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // The walls are 18 long and centred at z 11 and -11, so they cover z 2 to 20 and -20 to -2.
    // That reaches the edges of the 40 by 40 ground and leaves the gap from -2 to 2 as the one way
    // from x -8 to x 8. The bars cover z -1 to 1 and the post 1 to 2, so with both enabled the
    // path ends as PathPartial.
    NavMeshPathStatus PathThroughTheGap() {
        NavMeshPath path;
        NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path);
        return path.status();
    }
    // Goes through the gate's own obstacle list, so comparing with a vector of two also proves
    // that it found both the one on the bars and the one on their child post.
    std::vector<bool> ObstaclesEnabled() {
        std::vector<bool> enabled;
        for (const Ref<NavMeshObstacle>& obstacle : world.world.Get<GateBehaviour>("Gate").obstacles()) {
            enabled.push_back(obstacle->enabled());
        }
        return enabled;
    }

    BuildingTestWorld world;
};

TEST_F(GateTest, StaysOpenUntilPlayClosesDuringPlayAndOpensForGoodWhenItDies) {
    // Play has not been called yet, so this is the open state in which SetUp baked the mesh.
    EXPECT_EQ(ObstaclesEnabled(), (std::vector<bool>{false, false}));
    EXPECT_EQ(PathThroughTheGap(), NavMeshPathStatus::PathComplete);

    world.Play();
    world.RunFrames(1);
    EXPECT_EQ(ObstaclesEnabled(), (std::vector<bool>{true, true}));
    EXPECT_EQ(PathThroughTheGap(), NavMeshPathStatus::PathPartial) << "routes go round a closed gate";
    Animator& animator = world.world.Get<Animator>("Gate/Bars");
    EXPECT_EQ(animator.currentStateName(), "Closed");

    world.EntityAt("Gate").isDead(true);
    world.RunFrames(2);
    EXPECT_EQ(ObstaclesEnabled(), (std::vector<bool>{false, false}));
    EXPECT_EQ(PathThroughTheGap(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(world.world.Find("Gate/Solid").activeSelf());
    EXPECT_EQ(animator.currentStateName(), "Open");

    // Leaving Gameplay and entering it again repeats the state change that closed the living gate
    // above, which must not close a dead one.
    world.SetState(GameState::MainMenu);
    world.Play();
    world.RunFrames(1);
    EXPECT_EQ(ObstaclesEnabled(), (std::vector<bool>{false, false})) << "a dead gate stays open";
}

TEST(Gate, ItsStateListenerGoesWithTheGateAlsoAfterALevelChangeResetTheGameContext) {
    for (bool resetFirst : {false, true}) {
        BuildingTestWorld world;
        world.Load(kGateLevel);
        auto listeners = [&] {
            return world.contexts.meta->GetGroup(MetaMatcher::AnyGameStateListener()).count();
        };
        // The level may hold other state listeners, so the test looks for a drop of one from this
        // baseline and not for an empty group.
        const int before = listeners();
        if (resetFirst) {
            world.contexts.game->Reset(); // the gate's entity goes without its extenders hearing of it
        }
        world.world.scenes().Destroy(world.world.Find("Gate"));
        world.RunFrames(1);
        EXPECT_EQ(listeners(), before - 1) << (resetFirst ? "after a reset" : "");
        // Entering play is a state change, the very event a listener left behind by the gate would
        // be told of.
        world.Play();
        world.RunFrames(1); // no call reaches the destroyed gate
    }
}

TEST(Civilian, ShowsItsDeathEffectOnlyWhenItDies) {
    BuildingTestWorld world;
    world.Load(R"({"objects": [
      {"name": "Civilian", "components": [
          {"type": "SceneObjectEntity", "componentProcessors": ["AddShootableComponent"]},
          {"type": "AddHealthComponent", "health": 10},
          {"type": "CivilianBehaviour", "corpseParticles": {"ref": "blood", "component": "ParticleSystem"},
           "hideOnDeath": [{"ref": "body"}, {"ref": "hat"}]}],
       "children": [
          {"name": "Body", "id": "body"},
          {"name": "Hat", "id": "hat"},
          {"name": "Blood", "id": "blood", "components": [
              {"type": "ParticleSystem", "playOnAwake": true, "looping": true, "emissionRate": 50}]}]}
    ]})");
    auto& blood = world.world.Get<ParticleSystem>("Civilian/Blood");
    // The blood system has playOnAwake and looping set, so it would be emitting by now if
    // CivilianBehaviour did not hold it back.
    world.RunFrames(5);
    EXPECT_FALSE(blood.isPlaying()) << "still while the civilian lives";
    EXPECT_EQ(blood.particleCount(), 0);

    world.EntityAt("Civilian").isDead(true);
    world.RunFrames(5);
    EXPECT_TRUE(blood.isPlaying());
    EXPECT_GT(blood.particleCount(), 0);
    EXPECT_FALSE(world.world.Find("Civilian/Body").activeSelf());
    EXPECT_FALSE(world.world.Find("Civilian/Hat").activeSelf());
    // The objects listed in hideOnDeath are switched off one by one; the civilian's root stays
    // active, and the blood is a child of it.
    EXPECT_TRUE(world.world.Find("Civilian").activeSelf());
}

} // namespace
} // namespace Quillon::Testing
