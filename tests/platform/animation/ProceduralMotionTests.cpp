/*
 * Checks the offsets and rotations that EvaluateMotion gives for rise, sink, bob, lunge and fall,
 * first by calling it directly and then through an Animator that plays some of them. The direct
 * tests pass seconds and progress as separate inputs. The animator tests read the target's local
 * position after Tick, where the offset is added to its rest position, and one of them covers the
 * blend over a transition.
 */
#include "AnimatorTestSupport.h"
#include "platform/animation/ProceduralMotion.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace Quillon::AnimationTests {
namespace {

glm::vec3 UpOf(const glm::quat& rotation) {
    // Comparing where up ends avoids the two signs a quaternion can have for one rotation, but a
    // turn about y alone would go unseen.
    return rotation * glm::vec3(0, 1, 0);
}

TEST(ProceduralMotions, MoveTheTargetAsTheirParametersSay) {
    struct Case {
        const char* what;
        ProceduralMotion motion;
        float seconds;
        float progress;
        glm::vec3 position;
        glm::vec3 up;
    };
    ProceduralMotion rise{.kind = MotionKind::Rise, .depth = 2.0f};
    ProceduralMotion sink{.kind = MotionKind::Sink, .depth = 1.5f};
    ProceduralMotion bob{.kind = MotionKind::Bob, .rate = 2.0f, .amplitude = 0.1f};
    ProceduralMotion lunge{.kind = MotionKind::Lunge, .distance = 0.4f};
    ProceduralMotion fall{.kind = MotionKind::Fall, .angle = 90.0f, .drop = 0.2f};
    // Rise and fall are eased. Half-way, rise has covered 1 - 0.5 * 0.5 = 0.75 of its depth 2,
    // which leaves y at -0.5. Fall has gone 0.5 * 0.5 = 0.25 of its way: 22.5 of 90 degrees and
    // 0.05 of the 0.2 drop. A bob of rate 2 has beats of 0.5 s, so it tops out at 0.25 s.
    const Case cases[] = {
        {"rise starts buried", rise, 0.0f, 0.0f, {0, -2, 0}, {0, 1, 0}},
        {"rise is three quarters up half-way", rise, 0.5f, 0.5f, {0, -0.5f, 0}, {0, 1, 0}},
        {"rise ends at the rest height", rise, 1.0f, 1.0f, {0, 0, 0}, {0, 1, 0}},
        {"sink holds its depth", sink, 3.0f, 0.7f, {0, -1.5f, 0}, {0, 1, 0}},
        {"bob starts at the rest height", bob, 0.0f, 0.0f, {0, 0, 0}, {0, 1, 0}},
        {"bob tops out half a beat in", bob, 0.25f, 0.25f, {0, 0.1f, 0}, {0, 1, 0}},
        {"bob is back down a beat in", bob, 0.5f, 0.5f, {0, 0, 0}, {0, 1, 0}},
        {"lunge reaches forward half-way", lunge, 0.5f, 0.5f, {0, 0, 0.4f}, {0, 1, 0}},
        {"lunge is back at the end", lunge, 1.0f, 1.0f, {0, 0, 0}, {0, 1, 0}},
        {"fall has gone over at the end", fall, 1.0f, 1.0f, {0, -0.2f, 0}, {0, 0, 1}},
        {"fall has a quarter of its way at half time",
         fall,
         0.5f,
         0.5f,
         {0, -0.05f, 0},
         {0, std::cos(glm::radians(22.5f)), std::sin(glm::radians(22.5f))}},
    };
    for (const Case& c : cases) {
        const MotionPose pose = EvaluateMotion(c.motion, c.seconds, c.progress);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(pose.position, c.position, 1e-5f)))
            << c.what << ": " << pose.position.x << ", " << pose.position.y << ", " << pose.position.z;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(UpOf(pose.rotation), c.up, 1e-5f))) << c.what;
    }
}

TEST(ProceduralMotions, BobsOfDifferentParametersDiffer) {
    const ProceduralMotion run1{.kind = MotionKind::Bob, .rate = 1.8f, .amplitude = 0.08f};
    const ProceduralMotion run2{.kind = MotionKind::Bob, .rate = 2.6f, .amplitude = 0.05f};
    int differing = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        const float t = frame / 60.0f;
        // Progress stays 0, so the bob has to take its movement from seconds alone.
        const float one = EvaluateMotion(run1, t, 0).position.y;
        const float two = EvaluateMotion(run2, t, 0).position.y;
        ASSERT_GE(one, 0.0f);
        ASSERT_LE(one, 0.08f + 1e-6f);
        ASSERT_LE(two, 0.05f + 1e-6f);
        differing += std::abs(one - two) > 1e-3f ? 1 : 0;
    }
    // The two curves may meet now and then, so up to nine of the 60 frames may differ by 0.001 or
    // less.
    EXPECT_GT(differing, 50);
}

TEST(ProceduralMotions, RiseLiftsTheTargetFromBelowGroundToItsRestPoseOverTheStateLength) {
    AnimatorWorld world(
        R"({"parameters": [{"name": "Rise", "type": "trigger"}], "entry": "Underground", "states": [
        {"name": "Underground", "motion": {"type": "sink", "depth": 1.5},
         "transitions": [{"to": "Rise", "conditions": [{"parameter": "Rise", "mode": "trigger"}]}]},
        {"name": "Rise", "length": 2, "motion": {"type": "rise", "depth": 1.5}, "transitions": [
            {"to": "Stand", "exitTime": 1}]},
        {"name": "Stand"}]})");
    world.model->transform().localPosition({0.0f, 0.25f, 0.0f});
    // The offsets now go to the model instead of the body, relative to its rest height: 0.25 - 1.5
    // = -1.25.
    world.animator->target(&world.model->transform());
    world.Tick();
    EXPECT_FLOAT_EQ(world.model->transform().localPosition().y, 0.25f - 1.5f) << "buried";
    EXPECT_EQ(world.body->transform().localPosition(), glm::vec3(0.0f)) << "only the target moves";

    world.animator->SetTrigger(Hash("Rise"));
    // Rise starts at progress 0 with the same depth as the sink before it, so the height does not
    // jump.
    world.Tick(0.0f);
    ASSERT_EQ(world.state(), "Rise");
    float previous = world.model->transform().localPosition().y;
    EXPECT_FLOAT_EQ(previous, 0.25f - 1.5f);
    // Rise lasts 2 s, or 120 frames; 119 of them stop just short of the end, so the height must
    // still be climbing and below 0.25.
    for (int frame = 0; frame < 119; ++frame) {
        world.Tick(1.0f / 60.0f);
        const float y = world.model->transform().localPosition().y;
        ASSERT_GT(y, previous) << "frame " << frame;
        ASSERT_LT(y, 0.25f) << "frame " << frame;
        previous = y;
    }
    // One and a half frames go clearly past the 2 s mark, so rounding in the summed time cannot
    // hold back the exit.
    world.Tick(1.5f / 60.0f);
    EXPECT_EQ(world.state(), "Stand");
    EXPECT_FLOAT_EQ(world.model->transform().localPosition().y, 0.25f);
}

TEST(ProceduralMotions, ATransitionDurationBlendsFromThePoseItLeft) {
    AnimatorWorld world(R"({"parameters": [{"name": "Up", "type": "trigger"}], "entry": "Down", "states": [
        {"name": "Down", "motion": {"type": "sink", "depth": 1},
         "transitions": [{"to": "Up", "duration": 0.5, "conditions": [{"parameter": "Up", "mode": "trigger"}]}]},
        {"name": "Up"}]})");
    world.Tick();
    ASSERT_FLOAT_EQ(world.body->transform().localPosition().y, -1.0f);
    world.animator->SetTrigger(Hash("Up"));
    // Starts the 0.5 s blend without advancing it. After 0.25 s the body is half-way from -1 to
    // the 0 of Up, which has no motion, so at -0.5; after 0.5 s the blend is over.
    world.Tick(0.0f);
    EXPECT_TRUE(world.animator->IsInTransition());
    world.Tick(0.25f);
    EXPECT_NEAR(world.body->transform().localPosition().y, -0.5f, 1e-5f);
    world.Tick(0.25f);
    EXPECT_FALSE(world.animator->IsInTransition());
    EXPECT_FLOAT_EQ(world.body->transform().localPosition().y, 0.0f);
}

} // namespace
} // namespace Quillon::AnimationTests
