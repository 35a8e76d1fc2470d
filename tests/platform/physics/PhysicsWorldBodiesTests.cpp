/*
 * Checks how PhysicsWorld moves bodies under explosions, gravity, forces and spin, and what
 * becomes of handles and colliders once something is destroyed. Each test builds its own world, so
 * no state passes from one to the next. Forces are applied first and take effect in Simulate,
 * after which velocity and pose are read back. Expected values come from simple mechanics with a
 * step of 0.02 s.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Quillon {
namespace {

using namespace Testing;

constexpr float kBodiesStep = 0.02f;

void Steps(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.Simulate(kBodiesStep);
    }
}

TEST(PhysicsWorldBodies, AnExplosionPushesDynamicBodiesInReachAwayFromItsCentre) {
    struct Case {
        const char* what;
        glm::vec3 position;
        bool kinematic;
        bool pushed;
    };
    const Case cases[] = {
        {"beside", glm::vec3(2, 0, 0), false, true},
        {"above and behind", glm::vec3(-1, 2, -1), false, true},
        {"out of reach", glm::vec3(8, 0, 0), false, false},
        {"kinematic", glm::vec3(2, 0, 0), true, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        BodyDesc desc = Floating(2.0f);
        desc.isKinematic = c.kinematic;
        BodyId body = world.CreateBody(desc, Pose{c.position, glm::quat(1, 0, 0, 0)});
        world.CreateCollider(Sphere(0.5f), Pose{}, body);
        glm::vec3 centre(0.0f);
        // The falloff counts from the sphere's surface. For "beside" that is 2 - 0.5 = 1.5, which
        // leaves 1 - 1.5 / 5 = 0.7 of the force: 350 on 2 kg for 0.02 s, or about 3.5 m/s. At
        // distance 8 the surface is 7.5 away, beyond the radius of 5.
        world.AddExplosionForce(body, 500.0f, centre, 5.0f);
        world.Simulate(kBodiesStep);

        glm::vec3 velocity = world.BodyVelocity(body);
        glm::vec3 moved = world.BodyPose(body).position - c.position;
        if (c.pushed) {
            glm::vec3 away = glm::normalize(c.position - centre);
            EXPECT_GT(glm::dot(velocity, away), 0.5f) << c.what;
            EXPECT_GT(glm::dot(moved, away), 0.0f) << c.what;
            // The push acts on the sphere's nearest point, along the line through its centre: no spin.
            EXPECT_NEAR(glm::length(world.BodyAngularVelocity(body)), 0.0f, 1e-3f) << c.what;
        } else {
            EXPECT_EQ(velocity, glm::vec3(0)) << c.what;
            EXPECT_EQ(moved, glm::vec3(0)) << c.what;
        }
    }
}

TEST(PhysicsWorldBodies, AnExplosionWeakensWithDistanceAndARadiusOfZeroPushesAtFullForce) {
    auto speedAfterBlast = [](float distance, float radius) {
        PhysicsWorld world;
        BodyId body = world.CreateBody(Floating(), At(distance, 0, 0));
        world.CreateCollider(Sphere(0.5f), Pose{}, body);
        world.AddExplosionForce(body, 100.0f, glm::vec3(0), radius);
        world.Simulate(kBodiesStep);
        return glm::length(world.BodyVelocity(body));
    };
    float near = speedAfterBlast(1.5f, 5.0f);
    float far = speedAfterBlast(3.5f, 5.0f);
    EXPECT_GT(near, far);
    // The sphere's radius of 0.5 comes off both distances, so the gaps are 1 and 3. That leaves
    // 0.8 and 0.4 of the force, a ratio of 0.5.
    EXPECT_NEAR(far / near, (1.0f - 3.0f / 5.0f) / (1.0f - 1.0f / 5.0f), 1e-3f);
    // A radius of 0 means no falloff: 100 on a 1 kg body for 0.02 s gives 2 m/s, even 50 units
    // away.
    EXPECT_NEAR(speedAfterBlast(50.0f, 0.0f), 100.0f * kBodiesStep, 1e-3f);
}

TEST(PhysicsWorldBodies, GravityMovesOnlyDynamicBodiesThatUseIt) {
    PhysicsWorld world;
    BodyId falling = world.CreateBody(BodyDesc{}, At(0, 10, 0));
    BodyId floating = world.CreateBody(Floating(), At(5, 10, 0));
    BodyId kinematic = world.CreateBody(Kinematic(), At(10, 10, 0));
    for (BodyId body : {falling, floating, kinematic}) {
        world.CreateCollider(Sphere(0.5f), Pose{}, body);
    }
    Steps(world, 50); // one second

    // The exact drop is 4.905, but stepping adds an error: if velocity is updated before position,
    // 50 steps drop about 5.00. The tolerance leaves room for that.
    EXPECT_NEAR(world.BodyPose(falling).position.y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(world.BodyVelocity(falling).y, -9.81f, 1e-2f);
    EXPECT_EQ(world.BodyPose(floating).position.y, 10.0f);
    EXPECT_EQ(world.BodyPose(kinematic).position.y, 10.0f);
}

TEST(PhysicsWorldBodies, SwitchingKinematicOffLetsABodyFallAndOnStopsIt) {
    PhysicsWorld world;
    BodyId body = world.CreateBody(Kinematic(), At(0, 10, 0));
    world.CreateCollider(Box(glm::vec3(1)), Pose{}, body);
    Steps(world, 10);
    EXPECT_EQ(world.BodyPose(body).position.y, 10.0f);

    world.SetBodyKinematic(body, false);
    Steps(world, 10);
    float afterFalling = world.BodyPose(body).position.y;
    EXPECT_LT(afterFalling, 10.0f);

    world.SetBodyKinematic(body, true);
    Steps(world, 10);
    // Exact equality: the speed gained while falling must not carry the body any further after the
    // switch.
    EXPECT_EQ(world.BodyPose(body).position.y, afterFalling);
}

TEST(PhysicsWorldBodies, ForcesAndTorquesFollowTheirModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one step, for 10 units on a 2 kg body
    };
    // Only the first element names Case, which fixes the type of the list for the others. The
    // speeds are 0.1, 0.2, 5 and 10: mass counts for Force and Impulse, step length for Force and
    // Acceleration.
    for (auto [mode, expectedSpeed] : {Case{ForceMode::Force, 10.0f / 2.0f * kBodiesStep},
                                       {ForceMode::Acceleration, 10.0f * kBodiesStep},
                                       {ForceMode::Impulse, 10.0f / 2.0f},
                                       {ForceMode::VelocityChange, 10.0f}}) {
        PhysicsWorld world;
        BodyId body = world.CreateBody(Floating(2.0f), At(0, 0, 0));
        world.CreateCollider(Sphere(0.5f), Pose{}, body);
        world.AddForce(body, glm::vec3(10, 0, 0), mode);
        world.Simulate(kBodiesStep);
        EXPECT_NEAR(world.BodyVelocity(body).x, expectedSpeed, 1e-4f) << static_cast<int>(mode);
    }

    PhysicsWorld world;
    BodyId body = world.CreateBody(Floating(), At(0, 0, 0));
    world.CreateCollider(Box(glm::vec3(1)), Pose{}, body);
    world.AddTorque(body, glm::vec3(10, 0, 0));
    world.Simulate(kBodiesStep);
    glm::vec3 spin = world.BodyAngularVelocity(body);
    EXPECT_GT(spin.x, 0.0f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-5f);
}

TEST(PhysicsWorldBodies, ABodyTurnsAboutTheCentreOfItsCollidersButReportsItsOwnPose) {
    PhysicsWorld world;
    BodyDesc desc = Floating();
    // Angular drag would slow the spin and leave the body short of its half turn.
    desc.angularDrag = 0.0f;
    BodyId body = world.CreateBody(desc, At(5, 0, 0));
    ColliderId box = world.CreateCollider(Box(glm::vec3(1)), At(0, 2, 0), body);
    EXPECT_NEAR(glm::length(world.BodyWorldCenterOfMass(body) - glm::vec3(5, 2, 0)), 0.0f, 1e-5f);

    // The centre of mass is at (5, 2, 0) and the body's origin 2 below it. One second at pi
    // radians per second carries the origin to 2 above it, while the box stays centred where it
    // was.
    world.SetBodyAngularVelocity(body, glm::vec3(0, 0, 3.14159265f)); // half a turn per second
    Steps(world, 50);
    // Half a turn about the collider's centre: the body's origin ends up 4 above where it was.
    Pose pose = world.BodyPose(body);
    EXPECT_NEAR(glm::length(pose.position - glm::vec3(5, 4, 0)), 0.0f, 0.05f);
    // ... and the collider, 2 above the origin before, is now 2 below it.
    EXPECT_NEAR(glm::length(world.ColliderWorldPose(box).position - (pose.position - glm::vec3(0, 2, 0))),
                0.0f, 0.05f);
}

TEST(PhysicsWorldBodies, CollidersOfADestroyedBodyStayWhereTheyWere) {
    PhysicsWorld world;
    BodyId body = world.CreateBody(Kinematic(), At(3, 0, 0));
    ColliderId collider = world.CreateCollider(Sphere(0.5f), At(0, 1, 0), body);
    world.DestroyBody(body);

    EXPECT_FALSE(world.IsValid(body));
    EXPECT_FALSE(world.ColliderBody(collider).isValid());
    EXPECT_EQ(world.ColliderWorldPose(collider).position, glm::vec3(3, 1, 0));
    std::array<ColliderId, 2> found;
    // The query must find the collider without a step in between, so its shape is still in the
    // scene at that place. The count is asserted first because found[0] means something only if an
    // entry was written.
    ASSERT_EQ(world.OverlapSphereNonAlloc(glm::vec3(3, 1, 0), 0.1f, found), 1);
    EXPECT_EQ(found[0], collider);
}

TEST(PhysicsWorldBodies, AStaleHandleIsIgnored) {
    PhysicsWorld world;
    ColliderId old = world.CreateCollider(Sphere(0.5f), At(0, 0, 0));
    world.DestroyCollider(old);
    ColliderId reused = world.CreateCollider(Sphere(0.5f), At(0, 0, 0));
    // The checks below prove nothing unless the slot is reused. Both handles now share an index,
    // so validity has to depend on more than the index.
    ASSERT_EQ(reused.index, old.index);

    world.SetColliderEnabled(old, false);
    world.DestroyCollider(old);
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_TRUE(world.IsValid(reused));
    EXPECT_TRUE(world.GetColliderDesc(reused).enabled);
    EXPECT_EQ(world.colliderCount(), 1);
}

} // namespace
} // namespace Quillon
