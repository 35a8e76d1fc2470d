/*
 * Checks how fed input becomes per-frame state: Feed calls and ReleaseAll queue changes, and
 * Input::BeginFrame publishes them for the getters to read. Where a press and its release arrive
 * together, the release is held back one frame so that both edges can be seen. The state is static
 * and shared by the whole process, so the fixture resets it around each test. The last test checks
 * the lower limits on the Screen's size and density.
 */
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

struct InputFrames : ::testing::Test {
    // Reset on both sides, so a test neither inherits queued input nor leaves a held button behind
    // for another.
    InputFrames() { Input::Reset(); }
    ~InputFrames() override { Input::Reset(); }
};

TEST_F(InputFrames, APressAndReleaseFedInOneFrameAreSeenOnTwoFrames) {
    Input::FeedPointerDown({10, 20});
    Input::FeedPointerUp({30, 40});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The position is held back along with the release: this frame reports the press point, and
    // (30, 40) appears only with the button's up edge.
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
    // Nothing is released until the next BeginFrame, which reports the up edges just as a normal
    // release would.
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
    // Index 1 is still finger 8, because the ended finger 7 stays listed for this frame. The delta
    // is (320, 60) - (300, 50) = (20, 10).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 10));
    // Finger 7 is dropped one frame after it was reported as ended, leaving finger 8 alone.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputFrames, ACancelledTouchReleasesEveryPointerAndTouch) {
    Input::FeedTouch(1, TouchPhase::Began, {100, 50});
    Input::FeedTouch(2, TouchPhase::Began, {300, 50});
    Input::BeginFrame();
    // Only finger 2 is cancelled, yet finger 1 must be cancelled with it, and with it the pointer
    // that finger 1 drives.
    Input::FeedTouch(2, TouchPhase::Canceled, {310, 50});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A new touch afterwards is the primary pointer again.
    Input::FeedTouch(3, TouchPhase::Began, {40, 40});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 40, 0));
}

TEST_F(InputFrames, PointerEventsListTheFramesChangesInInputOrder) {
    Input::FeedPointerMove({5, 5}); // hovering counts as a move
    Input::FeedPointerDown({10, 10});
    Input::FeedPointerMove({20, 10});
    Input::FeedPointerUp({30, 10}); // waits: the button already changed this frame
    Input::BeginFrame();
    // Taken by value, so the next BeginFrame cannot change the list under the checks.
    const std::vector<PointerEvent> first = Input::pointerEvents();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].kind, PointerEventKind::Down);
    EXPECT_EQ(first[1].position, glm::vec2(10, 10));
    EXPECT_EQ(first[2].kind, PointerEventKind::Move);
    EXPECT_EQ(first[2].pointerId, kMousePointerId);
    Input::BeginFrame();
    // The held-back up event opens the second frame on its own, at the point where it was fed.
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].kind, PointerEventKind::Up);
    EXPECT_EQ(Input::pointerEvents()[0].position, glm::vec2(30, 10));
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputFrames, AReleaseOfEverythingInTheFrameOfAPressWaitsUntilThePressWasSeen) {
    Input::FeedPointerDown({10, 10});
    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The press must not be listed again: the second frame holds the release alone.
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].kind, PointerEventKind::Up);
}

TEST(Screens, HeadlessHaveANonZeroSizeAndDensity) {
    Screen::Reset();
    EXPECT_GT(Screen::width(), 0);
    EXPECT_GT(Screen::height(), 0);
    EXPECT_GT(Screen::dpi(), 0.0f);
    // Sizes below 1 are raised to 1, so 0 and -5 both read back as 1.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // This test has no fixture to clean up after it, so it restores the static Screen itself.
    Screen::Reset();
}

} // namespace
} // namespace Quillon
