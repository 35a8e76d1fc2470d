/*
 * Checks that the finger spreads press, move and release over frames, whose numbers the caller
 * passes in, and that Input reports them after BeginFrame.
 */
#include "game/Features/Autoplay/AutoplayFinger.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

struct AutoplayFingerTest : ::testing::Test {
    // Input is static state, so it is reset before and after a test to keep a held button from
    // reaching the next one.
    AutoplayFingerTest() { Input::Reset(); }
    ~AutoplayFingerTest() override { Input::Reset(); }
    AutoplayFinger finger;
};

TEST_F(AutoplayFingerTest, PressesAndReleasesAtLeastAFrameApart) {
    ASSERT_TRUE(finger.Press(10, {100, 100}));
    // The press has used up frame 10, so release and move are refused until 11.
    EXPECT_FALSE(finger.Release(10));
    EXPECT_FALSE(finger.MoveTo(10, {120, 100}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(finger.Release(11));
    EXPECT_FALSE(finger.Press(11, {100, 100}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(AutoplayFingerTest, MovesAtMostOncePerFrameAndOnlyWhileDown) {
    EXPECT_FALSE(finger.MoveTo(1, {5, 5}));
    ASSERT_TRUE(finger.Press(1, {100, 100}));
    EXPECT_TRUE(finger.MoveTo(2, {110, 100}));
    EXPECT_FALSE(finger.MoveTo(2, {150, 100}));
    // The refused move leaves no trace: the position stays at 110 and does not become 150.
    EXPECT_EQ(finger.position(), glm::vec2(110, 100));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(110, 100, 0));
}

TEST_F(AutoplayFingerTest, ALostTouchLeavesTheFingerUpWithoutAFedRelease) {
    ASSERT_TRUE(finger.Press(1, {100, 100}));
    Input::BeginFrame();
    finger.Lost(2);
    EXPECT_FALSE(finger.isDown());
    // Losing the touch uses up frame 2 just as a release would.
    EXPECT_FALSE(finger.Press(2, {100, 100}));
    EXPECT_TRUE(finger.Press(3, {100, 100}));
}

} // namespace
} // namespace Quillon
