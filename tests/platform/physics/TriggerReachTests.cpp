/*
 * Checks when a trigger and another collider count as touching. Each test places a trigger at the
 * origin and a collider on a body at a known distance, steps the world and reads from a
 * RecordingListener the phases noted for that pair: E for entering, S for staying, X for leaving.
 * Expected strings therefore depend on the number of Simulate calls as well as on the geometry.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

namespace Quillon {
namespace {

using namespace Testing;

constexpr float kStep = 0.02f;
// Shapes closer than the contact offset (0.01) touch.
constexpr float kJustInside = 0.004f;
// Twice the contact offset, so rounding in the placement cannot turn it into a touch.
constexpr float kJustOutside = 0.02f;

// Normalizes the axis because angleAxis expects a unit vector; callers can then pass axes such as
// (1, 1, 0).
glm::quat Turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(degrees * std::numbers::pi_v<float> / 180.0f, glm::normalize(axis));
}

// One trigger, and a kinematic body with one collider `gap` away from it (negative: overlapping).
struct ReachCase {
    const char* name;
    ColliderDesc trigger;
    glm::quat triggerTurn;
    ColliderDesc other;
    glm::quat otherTurn;
    // Where the other collider sits for a gap.
    glm::vec3 (*placeAt)(float gap);
};

// Capsule is called here without a trigger flag, so the flag is set on the finished description.
ColliderDesc TriggerCapsule(float radius, float height, int direction) {
    ColliderDesc desc = Capsule(radius, height, direction);
    desc.isTrigger = true;
    return desc;
}

TEST(TriggerReach, TriggersTouchShapesExactlyWithinTheContactOffsetWhateverTheirShapesAndTurns) {
    const glm::quat none(1, 0, 0, 0);
    // Each placeAt adds the gap to the distance at which the surfaces just meet. A box of size 2
    // turned by 45 degrees has its edge at sqrt(2), and a capsule of radius 0.5 beside it adds
    // 0.5. The crossing capsules meet at 0.5 + 0.5 = 1; their shifts of 0.4 and -0.7 stay within
    // the straight halves of length 1.5, so the distance between the axes is unchanged.
    const ReachCase cases[] = {
        {"upright capsule beside the edge of a box turned 45 degrees", Box(glm::vec3(2.0f), true),
         Turn(45, {0, 1, 0}), Capsule(0.5f, 2.0f), none,
         [](float gap) { return glm::vec3(std::sqrt(2.0f) + 0.5f + gap, 0, 0); }},
        {"capsule lying flat above a box", Box(glm::vec3(2.0f), true), none, Capsule(0.5f, 4.0f, 0), none,
         [](float gap) { return glm::vec3(0.3f, 1.5f + gap, 0); }},
        {"long capsule passing an edge of a box, its ends far from it", Box(glm::vec3(2.0f), true), none,
         Capsule(0.5f, 10.0f, 2), none,
         [](float gap) {
             // The nearest point is on the edge x = y = 1, and the distance is shared equally by
             // both axes: for gap 0 each gets 0.354, and 0.354 * sqrt(2) = 0.5.
             float along = (0.5f + gap) / std::sqrt(2.0f);
             return glm::vec3(1 + along, 1 + along, 0);
         }},
        {"capsule crossing over a box corner at a slant", Box(glm::vec3(2.0f), true), none,
         Capsule(0.5f, 6.0f, 0), Turn(-45, {0, 0, 1}),
         [](float gap) {
             // The axis runs along (1, -1, 0), square to the corner's diagonal: the corner is nearest.
             return glm::vec3(1.0f) + glm::normalize(glm::vec3(1, 1, 1)) * (0.5f + gap);
         }},
        {"sphere near a box corner", Box(glm::vec3(2.0f), true), none, Sphere(0.5f), none,
         [](float gap) { return glm::vec3(1.0f) + glm::vec3((0.5f + gap) / std::sqrt(3.0f)); }},
        {"capsule end towards a sphere trigger", Sphere(1.0f, true), none, Capsule(0.5f, 3.0f, 0), none,
         [](float gap) { return glm::vec3(2.5f + gap, 0, 0); }},
        {"capsules crossing at right angles", TriggerCapsule(0.5f, 4.0f, 1), none, Capsule(0.5f, 4.0f, 2),
         none, [](float gap) { return glm::vec3(1.0f + gap, 0.4f, -0.7f); }},
        {"spheres side by side", Sphere(1.0f, true), none, Sphere(0.5f), none,
         [](float gap) { return glm::vec3(0, 0, -(1.5f + gap)); }},
        {"sphere off the end of a capsule trigger lying on its side", TriggerCapsule(0.5f, 4.0f, 1),
         Turn(90, {0, 0, 1}), Sphere(0.25f), none, [](float gap) { return glm::vec3(2.25f + gap, 0, 0); }},
    };
    for (const ReachCase& c : cases) {
        // In order: clearly overlapping, apart but within the contact offset, just beyond it, and
        // far off.
        for (float gap : {-0.3f, kJustInside, kJustOutside, 0.5f}) {
            PhysicsWorld world;
            RecordingListener listener;
            world.SetContactListener(&listener);
            ColliderId trigger = world.CreateCollider(c.trigger, Pose{glm::vec3(0), c.triggerTurn});
            BodyId body = world.CreateBody(Kinematic(), Pose{c.placeAt(gap), c.otherTurn});
            ColliderId other = world.CreateCollider(c.other, Pose{}, body);
            world.Simulate(kStep);
            // The second step tells a lasting touch from a single report: the pair enters in the
            // first and stays in the second.
            world.Simulate(kStep);
            SCOPED_TRACE(std::string(c.name) + ", gap " + std::to_string(gap));
            // The limit is the contact offset, not 0, so a gap of 0.004 still gives ES although
            // the surfaces do not meet.
            EXPECT_EQ(listener.PhasesOf(trigger, other), gap < 0.01f ? "ES" : "");
        }
    }
}

TEST(TriggerReach, EachColliderOfABodyMeetsATriggerOnItsOwn) {
    // A body of three colliders: a sphere inside the trigger, a capsule out of its reach and a
    // sphere inside it on a layer the trigger's layer ignores.
    PhysicsWorld world;
    world.IgnoreLayerCollision(3, 4);
    RecordingListener listener;
    world.SetContactListener(&listener);
    ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true, 3), At(0, 0, 0));
    BodyId body = world.CreateBody(Floating(), At(0.5f, 0, 0));
    ColliderId inside = world.CreateCollider(Sphere(0.3f), At(0, 0, 0), body);
    // Colliders are placed relative to the body at x = 0.5, so this one stands at x = 3.5, well
    // past the trigger's face at x = 1.
    ColliderId beyond = world.CreateCollider(Capsule(0.3f, 1.0f), At(3.0f, 0, 0), body);
    // It lies fully inside the trigger, so only the ignored pair of layers 3 and 4 can keep it
    // silent.
    ColliderId ignored = world.CreateCollider(Sphere(0.3f, false, 4), At(0, 0.2f, 0), body);
    for (int step = 0; step < 3; ++step) {
        world.Simulate(kStep);
    }
    EXPECT_EQ(listener.PhasesOf(trigger, inside), "ESS");
    EXPECT_EQ(listener.PhasesOf(trigger, beyond), "");
    EXPECT_EQ(listener.PhasesOf(trigger, ignored), "");

    // Moved away, only the pair that touched exits.
    world.SetBodyPose(body, At(10.0f, 0, 0));
    // Leaving is reported by the step after the move, which adds the X.
    world.Simulate(kStep);
    EXPECT_EQ(listener.PhasesOf(trigger, inside), "ESSX");
    EXPECT_EQ(listener.PhasesOf(trigger, beyond), "");
}

TEST(TriggerReach, ABoxMeetsATriggerBoxThroughTheGeneralTest) {
    // The trigger's face is at x = 1. Whatever its turn, a unit box reaches between 0.5 and 0.87
    // from its centre, so at 1.4 it must touch and at 2.0 it cannot.
    for (auto [x, touching] : {std::pair{1.4f, true}, std::pair{2.0f, false}}) {
        PhysicsWorld world;
        RecordingListener listener;
        world.SetContactListener(&listener);
        ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true), At(0, 0, 0));
        BodyId body = world.CreateBody(Kinematic(), Pose{glm::vec3(x, 0, 0), Turn(30, {1, 1, 0})});
        ColliderId box = world.CreateCollider(Box(glm::vec3(1.0f)), Pose{}, body);
        world.Simulate(kStep);
        SCOPED_TRACE("box at x " + std::to_string(x));
        // After a single step there is only the entering phase.
        EXPECT_EQ(listener.PhasesOf(trigger, box), touching ? "E" : "");
    }
}

} // namespace
} // namespace Quillon
