/*
 * Checks what a pickup's view does once the pickup is collected: it starts its particles and a
 * shrink tween, then destroys the object after its duration. The remaining tests destroy the
 * object or the view early and check that neither the tween nor the pending destroy outlives it.
 */
#include "CollectibleWorld.h"

#include "game/Features/Collectibles/PickupAnimationView.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Starts each test in play on a fresh level. The view is a raw pointer into the scene, so it must
// not be used once a frame has carried out its destruction.
class PickupView : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load(1, 3);
        world.Play();
        view = world.Object("CoinPickup").GetComponent<PickupAnimationView>();
        ASSERT_NE(view, nullptr);
        // The gap between the two times is when the pickup has shrunk to nothing but still exists,
        // which the first test looks at.
        ASSERT_GT(view->duration, PickupAnimationView::kShrinkDuration);
    }
    // Collected in a fixed step; the view hears of it in the frame.
    void Collect() {
        world.Touch("Helicopter", "CoinPickup");
        world.RunSteps(1);
        world.RunFrames(1);
    }

    CollectibleWorld world;
    PickupAnimationView* view = nullptr;
};

TEST_F(PickupView, ShrinksPlaysItsParticlesAndDestroysThePickupAfterItsDuration) {
    Collect();
    EXPECT_TRUE(world.Object("CoinPickup/Sparkle").GetComponent<ParticleSystem>()->isPlaying());
    world.level->world.RunFor(PickupAnimationView::kShrinkDuration + 0.05);
    EXPECT_EQ(world.Object("CoinPickup").transform().localScale(), glm::vec3(0.0f));
    ASSERT_TRUE(world.Exists("CoinPickup")) << "there until its duration is over";
    // The duration is read before the run begins, while the view still exists.
    world.level->world.RunFor(view->duration);
    EXPECT_FALSE(world.Exists("CoinPickup"));
}

TEST_F(PickupView, ItsShrinkEndsWithThePickupDestroyedMidway) {
    // The tween manager is reached through a static call and not through this world, so the count
    // is compared with a baseline and not with zero.
    const int before = Tween::manager().activeCount();
    Collect();
    ASSERT_EQ(Tween::manager().activeCount(), before + 1);
    Destroy(world.Object("CoinPickup"));
    world.RunFrames(1);
    EXPECT_EQ(Tween::manager().activeCount(), before) << "the shrink would write a destroyed transform";
    world.level->world.RunFor(1.0); // nothing runs on against the freed object
    EXPECT_EQ(world.level->world.log().Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(PickupView, ItsPendingDestroyEndsWithTheView) {
    Collect();
    Destroy(*view); // the view alone goes; the object stays
    world.RunFrames(1);
    world.level->world.RunFor(2.0);
    EXPECT_TRUE(world.Exists("CoinPickup"));
}

TEST_F(PickupView, ASecondDestroyDoesNothing) {
    Collect();
    view->Destroy();
    // The first destroy takes effect only at the end of a frame, so the view is still there to
    // receive this second call.
    EXPECT_NO_THROW(view->Destroy());
    world.RunFrames(1);
    EXPECT_FALSE(world.Exists("CoinPickup"));
    world.level->world.RunFor(2.0); // the pending routine died with the view
    EXPECT_EQ(world.level->world.log().Texts(LogLevel::Error), std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
