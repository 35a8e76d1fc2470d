/*
 * Checks that limbs swing with a walking animator and return to rest otherwise. Legs hangs two
 * hips with LimbSwing components under the model of an AnimatorWorld; its Frame ticks the animator
 * and then updates the limbs, so they pose from the state and time just reached. Angles are
 * measured against the rest rotations stored at setup.
 */
#include "AnimatorTestSupport.h"

#include "platform/animation/LimbSwing.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace Quillon::AnimationTests {
namespace {

// Only Walk has a bob motion; Idle has none and Lunge has another kind, which gives two ways to be
// outside a bob.
const char* const kWalker = R"({
    "parameters": [{"name": "Walk", "type": "trigger"}, {"name": "Hit", "type": "trigger"}],
    "entry": "Idle", "states": [
        {"name": "Idle", "loop": true,
         "transitions": [{"to": "Walk", "conditions": [{"parameter": "Walk", "mode": "trigger"}]}]},
        {"name": "Walk", "loop": true, "motion": {"type": "bob", "rate": 2, "amplitude": 0.1},
         "transitions": [{"to": "Lunge", "conditions": [{"parameter": "Hit", "mode": "trigger"}]}]},
        {"name": "Lunge", "loop": true, "motion": {"type": "lunge", "distance": 0.3}}]})";

// Degrees turned about x from `rest`.
float DegreesAboutX(const glm::quat& rest, const glm::quat& now) {
    // The turn relative to rest, in rest's own frame. A turn by d about x has x = sin(d/2) and w =
    // cos(d/2), so twice their atan2 is d; for 30 degrees they are 0.259 and 0.966.
    const glm::quat q = glm::normalize(glm::inverse(rest) * now);
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

// Two legs under the body, half a swing apart, each resting turned a little.
struct Legs {
    explicit Legs(AnimatorWorld& world) : world(world) {
        for (int i = 0; i < 2; ++i) {
            SceneObject& hip =
                world.loop.scenes().CreateObject(i == 0 ? "HipLeft" : "HipRight", &world.model->transform());
            // Rests of 10 and 20 degrees about y reveal a swing that replaces the rest rotation
            // instead of adding to it.
            hip.transform().localRotation(glm::angleAxis(glm::radians(10.0f * (i + 1)), glm::vec3(0, 1, 0)));
            LimbSwing& swing = hip.AddComponent<LimbSwing>();
            swing.animator = Ref<Animator>(world.animator);
            swing.amplitude = 30.0f;
            swing.phase = 0.5f * i;
            rest[i] = hip.transform().localRotation();
            limbs[i] = &swing;
        }
    }
    // The animator and then the limbs, as one frame runs them.
    void Frame(float seconds) {
        world.Tick(seconds);
        for (LimbSwing* limb : limbs) {
            limb->Update();
        }
    }
    float Degrees(int i) { return DegreesAboutX(rest[i], limbs[i]->transform().localRotation()); }
    bool AtRest(int i) {
        // A quaternion and its negative are the same rotation, hence abs. The margin allows about
        // 0.16 degrees.
        return std::abs(glm::dot(limbs[i]->transform().localRotation(), rest[i])) > 1.0f - 1e-6f;
    }

    AnimatorWorld& world;
    LimbSwing* limbs[2] = {};
    glm::quat rest[2];
};

TEST(LimbSwing, LimbsSwingInStepWithTheBobAndOppositeEachOther) {
    AnimatorWorld world(kWalker);
    Legs legs(world);
    legs.Frame(0.1f);
    EXPECT_TRUE(legs.AtRest(0) && legs.AtRest(1)) << "standing";

    world.animator->SetTrigger(Hash("Walk"));
    // Enters Walk without spending time, so the advances below add up from 0: 0.25, 0.5, 0.75 and
    // 0.875 s. At one swing per second the last gives 30 * sin(315 degrees) = -21.213.
    legs.Frame(0.0f);
    ASSERT_EQ(world.state(), "Walk");
    // A bob of 2 per second: one swing per second, so a quarter second is the far end of it.
    struct Case {
        float advance;
        float left;
    };
    for (auto [advance, left] :
         {Case{0.25f, 30.0f}, Case{0.25f, 0.0f}, Case{0.25f, -30.0f}, Case{0.125f, -21.213f}}) {
        legs.Frame(advance);
        EXPECT_NEAR(legs.Degrees(0), left, 0.05f) << world.animator->GetCurrentAnimatorStateInfo().time;
        EXPECT_NEAR(legs.Degrees(1), -left, 0.05f) << "the other leg is half a swing on";
    }
}

TEST(LimbSwing, LimbsRestOutsideABobAndWhenDisabledOrWithoutAnAnimator) {
    AnimatorWorld world(kWalker);
    Legs legs(world);
    world.animator->SetTrigger(Hash("Walk"));
    legs.Frame(0.2f);
    // The frame before only enters Walk at time 0; these 0.05 s turn the left leg by 30 * sin(18
    // degrees), about 9.3.
    legs.Frame(0.05f);
    ASSERT_FALSE(legs.AtRest(0));

    world.animator->SetTrigger(Hash("Hit"));
    legs.Frame(0.05f);
    ASSERT_EQ(world.state(), "Lunge");
    EXPECT_TRUE(legs.AtRest(0) && legs.AtRest(1)) << "a lunge is not a walk";

    AnimatorWorld walking(kWalker);
    Legs more(walking);
    walking.animator->SetTrigger(Hash("Walk"));
    more.Frame(0.2f);
    more.Frame(0.05f);
    ASSERT_FALSE(more.AtRest(0));
    // Disabling restores the rest rotation at once, without an Update, whereas the limb that loses
    // its animator gets an Update first.
    more.limbs[0]->enabled(false);
    EXPECT_TRUE(more.AtRest(0)) << "disabled, as a pooled body is";
    more.limbs[1]->animator = Ref<Animator>();
    more.limbs[1]->Update();
    EXPECT_TRUE(more.AtRest(1)) << "no animator to follow";
}

} // namespace
} // namespace Quillon::AnimationTests
