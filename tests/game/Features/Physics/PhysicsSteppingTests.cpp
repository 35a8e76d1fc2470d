/*
 * Checks the two ways a simulated body's pose leaves the physics: copied into its entity by a
 * system, and blended between steps for a drawn object. Both use a scene with a falling sphere and
 * a second object that refers to its body, and the tests step the physics themselves.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Physics/InterpolateRigidBody.h"
#include "game/Features/Physics/SyncRigidbodySystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
constexpr const char* kFallingBody = R"({"objects": [
    {"name": "Body", "position": [0, 10, 0], "components": [
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "Rigidbody", "mass": 1.0}]},
    {"name": "Drawn", "position": [0, 10, 0], "components": [
        {"type": "InterpolateRigidBody", "rigidBody": {"ref": "body", "component": "Rigidbody"}}]}
]})";

std::string WithIds(std::string json) {
    // Replaces the 14 characters of the name entry with the same entry plus the id that the drawn
    // object's reference needs. If the text were missing, replace would throw std::out_of_range.
    return json.replace(json.find(R"("name": "Body")"), 14, R"("name": "Body", "id": "body")");
}
} // namespace

TEST(SyncRigidbodySystem, CopiesTheBodyPoseIntoTheEntityAndLeavesEntitiesWithoutABodyAlone) {
    SceneTestWorld world;
    world.LoadScene("Test", WithIds(kFallingBody));
    // Two steps give the body a downward speed, so the copied velocity can be told apart from a
    // zero default.
    Physics::Simulate(0.02f);
    Physics::Simulate(0.02f);
    Contexts contexts;
    GameEntity* withBody = contexts.game->CreateEntity();
    withBody->AddRigidBody(&world.Get<Rigidbody>("Body"));
    GameEntity* without = contexts.game->CreateEntity();

    SyncRigidbodySystem system(contexts);
    system.Execute();

    const Rigidbody& body = world.Get<Rigidbody>("Body");
    EXPECT_EQ(withBody->position().value, body.position());
    EXPECT_EQ(withBody->velocity().value, body.velocity());
    EXPECT_LT(withBody->velocity().value.y, 0.0f);
    EXPECT_FALSE(without->hasPosition());
}

TEST(InterpolateRigidBody, TheShareOfAStepIsZeroOnAStepAndClampedPastOneStep) {
    struct Case {
        double now;
        float expected;
    };
    // The share is (now - 1.00) / 0.02, limited to 0 to 1: 1.01 gives 0.5, 1.05 would give 2.5 and
    // becomes 1, and 0.99 would give -0.5 and becomes 0.
    for (auto [now, expected] : {Case{1.00, 0.0f}, {1.01, 0.5f}, {1.02, 1.0f}, {1.05, 1.0f}, {0.99, 0.0f}}) {
        EXPECT_NEAR(InterpolateRigidBody::InterpolationFactor(now, 1.00, 0.02), expected, 1e-4)
            << "at " << now;
    }
}

TEST(InterpolateRigidBody, DrawsItsObjectBetweenTheLastTwoSimulatedPoses) {
    SceneTestWorld world;
    world.LoadScene("Test", WithIds(kFallingBody));
    Transform& drawn = world.Find("Drawn").transform();
    Rigidbody& body = world.Get<Rigidbody>("Body");
    // The game steps physics from its fixed-step tree; here a hook stands in for it.
    world.app().AddHook(LoopPhase::BeforeFixedUpdate, "step", [] { Physics::Simulate(0.02f); });
    float older = body.position().y;
    float latest = older;
    // Recorded after the step hook has run, so older and latest are the poses before and after the
    // newest step. The captured locals must exist as long as frames run.
    world.app().AddHook(LoopPhase::AfterFixedUpdate, "record", [&] {
        older = latest;
        latest = body.position().y;
    });
    world.RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        world.RunFrame();
        // The body falls, so the older pose is the upper bound and the latest the lower one; the
        // margin allows for float rounding.
        EXPECT_LE(drawn.position().y, older + 1e-4f) << "frame " << frame;
        EXPECT_GE(drawn.position().y, latest - 1e-4f) << "frame " << frame;
    }
    // A body that never moved would satisfy every bound above, so this shows that it did fall.
    EXPECT_LT(latest, 10.0f);
}
