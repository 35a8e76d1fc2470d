#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

struct InputFrames : ::testing::Test {
    InputFrames() { Input::Reset(); }
    ~InputFrames() override { Input::Reset(); }
};

TEST_F(InputFrames, APressAndReleaseFedInOneFrameAreSeenOnTwoFrames) {
    Input::FeedPointerDown({10, 20});
    Input::FeedPointerUp({30, 40});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(30, 40, 0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFrames, ReleasingEverythingLetsGoOfAHeldPointerAndKey) {
    Input::FeedPointerDown({5, 5});
    Input::FeedKey(KeyCode::Escape, true);
    Input::BeginFrame();
    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, TheFirstFingerDrivesThePrimaryPointer) {
    Input::FeedTouch(7, TouchPhase::Began, {100, 50});
    Input::FeedTouch(8, TouchPhase::Began, {300, 50});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 50, 0));
    Input::FeedTouch(8, TouchPhase::Moved, {320, 60});
    Input::FeedTouch(7, TouchPhase::Ended, {110, 55});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 10));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(Screens, HeadlessHaveANonZeroSizeAndDensity) {
    Screen::Reset();
    EXPECT_GT(Screen::width(), 0);
    EXPECT_GT(Screen::height(), 0);
    EXPECT_GT(Screen::dpi(), 0.0f);
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::Reset();
}

} // namespace
} // namespace Quillon
