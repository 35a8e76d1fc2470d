/*
 * Drives a simulated finger through frames and checks what the input widgets make of it: drags in
 * inches, joystick deflection, swipes from two kinds of detector and button tweens. The fixture's
 * world keeps separate sightings for frames and for fixed steps, so a test can tell which systems
 * saw a drag and when. Other results are read from the input context, the detectors or the
 * transforms. A finger call is followed by running frames, since that is when the widgets respond
 * to it.
 */
#include "InputTestWorld.h"

#include "game/Features/Input/ButtonTween.h"
#include "game/Features/Input/DirectionInputDetector.h"
#include "game/Features/Input/DragInputDetector.h"
#include "game/Features/Input/SwipeDetector.h"
#include "game/Features/Input/SwipeDetectorContinuous.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quillon::Testing {
namespace {

class TouchInputTest : public ::testing::Test {
protected:
    // The screen's density is static and would leak into the next test. Resetting it in the
    // destructor also covers a test body that a failed ASSERT leaves early.
    ~TouchInputTest() override { Screen::Reset(); }

    InputTestWorld input;
};

TEST_F(TouchInputTest, ATouchWithoutMovementIsPressedThenReleasedWithNoDragAndNoSwipe) {
    input.Area<DragInputDetector>();
    input.Widget<SwipeDetector>(input.world.scenes().CreateObject("Swipes"));
    input.Widget<SwipeDetectorContinuous>(input.world.scenes().CreateObject("ContinuousSwipes"));
    input.finger.Press({400, 300});
    input.world.RunFrames(10);
    EXPECT_TRUE(input.screenInput().isPressed());
    EXPECT_EQ(input.screenInput().position().value, glm::vec3(400, 300, 0));
    EXPECT_EQ(input.screenInput().previousPosition().value, glm::vec3(400, 300, 0))
        << "the first frame of a touch has no movement";
    input.finger.Release();
    input.world.RunFrames(10);
    EXPECT_FALSE(input.screenInput().isPressed());

    int pressedFrames = 0;
    for (const InputSighting& s : input.frameSightings) {
        pressedFrames += s.pressed ? 1 : 0;
    }
    // One sighting is kept per frame, so the 10 held frames count and the 10 frames after the
    // release add nothing.
    EXPECT_EQ(pressedFrames, 10);
    EXPECT_TRUE(input.SeenDrags().empty());
    EXPECT_EQ(input.SwipesSeen(), 0);
}

TEST_F(TouchInputTest, DragsAreMeasuredInInchesWithDensitiesBelow72CountingAs72) {
    struct Case {
        float dpi;
        float length;
    };
    // Each drag is 72 px long: 72 / 72 gives 1 inch and 72 / 144 gives 0.5. Densities 36 and 0
    // both count as 72, which gives 1 again and avoids a division by zero.
    const Case cases[] = {{72, 1.0f}, {144, 0.5f}, {36, 1.0f}, {0, 1.0f}};
    input.Area<DragInputDetector>();
    for (const Case& c : cases) {
        Screen::SetDpi(c.dpi);
        // Without this, front() below would still return the drag of the previous density.
        input.frameSightings.clear();
        DragPointer(input.world, {100, 100}, {100, 172});
        const std::vector<glm::vec2> drags = input.SeenDrags();
        ASSERT_FALSE(drags.empty()) << "dpi " << c.dpi;
        // One drag entity, seen by the frame's systems until a fixed step's cleanup.
        EXPECT_FLOAT_EQ(glm::length(drags.front()), c.length) << "dpi " << c.dpi;
        EXPECT_EQ(drags.front().x, 0.0f);
    }
}

TEST_F(TouchInputTest, ADragMadeInAFrameWithAFixedStepReachesTheFramesSystemsAndTheNextFixedStep) {
    input.Area<DragInputDetector>();
    input.finger.Press({100, 100});
    // The press gets a frame of its own, so that the moves below start from a touch already under
    // way.
    input.world.RunFrame();
    // Move in frames until one of them runs a fixed step.
    bool tried = false;
    for (int i = 0; i < 5 && !tried; ++i) {
        // Comparing the step count before and after the frame tells whether it ran a fixed step.
        // Frames without one are skipped, because the order under test shows only where both
        // happen.
        const auto stepsBefore = input.world.app().fixedStepCount();
        input.finger.MoveBy({10, 0});
        input.frameSightings.clear();
        input.fixedSightings.clear();
        input.world.RunFrame();
        if (input.world.app().fixedStepCount() == stepsBefore) {
            continue;
        }
        tried = true;
        ASSERT_EQ(input.frameSightings.size(), 1u);
        EXPECT_EQ(input.frameSightings[0].drags.size(), 1u) << "the frame's systems see this frame's drag";
        for (const InputSighting& s : input.fixedSightings) {
            EXPECT_TRUE(s.drags.empty()) << "the drag comes after this frame's fixed steps";
        }
        // Cleared again so that front() is the first step after the drag was made, not one from
        // the frame that made it.
        input.fixedSightings.clear();
        input.world.RunFixedSteps(1);
        ASSERT_FALSE(input.fixedSightings.empty());
        EXPECT_EQ(input.fixedSightings.front().drags.size(), 1u) << "the next fixed step reads it";
        // With a single sighting, front() and back() are the same step, which does hold the drag.
        // With more than one, the last must no longer see it.
        EXPECT_TRUE(input.fixedSightings.back().drags.empty() || input.fixedSightings.size() == 1);
    }
    EXPECT_TRUE(tried);
    input.world.RunFixedSteps(1);
    EXPECT_TRUE(input.frameSightings.back().drags.empty()) << "the fixed step's cleanup destroyed it";
}

TEST_F(TouchInputTest, FocusLossWhilePressedReleasesThePointer) {
    DragInputDetector& area = input.Area<DragInputDetector>();
    (void)area;
    input.finger.Press({200, 200});
    input.world.RunFrames(2);
    ASSERT_TRUE(input.screenInput().isPressed());
    // The finger is never released here, so the focus loss alone has to end the press.
    input.world.app().NotifyFocus(false);
    input.world.RunFrame();
    EXPECT_FALSE(input.screenInput().isPressed());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Moves after focus came back drag nothing: the press is over.
    input.world.app().NotifyFocus(true);
    input.frameSightings.clear();
    input.finger.MoveBy({50, 0});
    input.world.RunFrames(2);
    EXPECT_TRUE(input.SeenDrags().empty());
}

TEST_F(TouchInputTest, TheJoystickDeflectsWithTheRawDensityAndItsCentreFollowsAFarFinger) {
    // size 0.5 in and dragSize 1 in on a 100-dpi screen: full deflection at 50 px, centre follows past 100
    // px.
    auto& joystick = input.Area<DirectionInputDetector>();
    input.finger.Press({500, 300});
    input.world.RunFrame();
    ASSERT_TRUE(input.contexts.input->hasDirectionInput());
    EXPECT_EQ(input.contexts.input->directionInput().value, glm::vec2(0.0f));

    // 25 px from the centre with full deflection at 50 px gives 25 / 50 = 0.5.
    input.finger.MoveTo({525, 300});
    input.world.RunFrame();
    EXPECT_FLOAT_EQ(input.contexts.input->directionInput().value.x, 0.5f);
    EXPECT_FLOAT_EQ(input.contexts.input->directionInput().value.y, 0.0f);

    // The finger is now 150 px from the centre at x 500, which is 50 px past the 100 px limit. The
    // centre follows by that excess to x 550, and the deflection is capped at length 1.
    input.finger.MoveTo({650, 300});
    input.world.RunFrame();
    EXPECT_FLOAT_EQ(glm::length(input.contexts.input->directionInput().value), 1.0f);
    EXPECT_EQ(joystick.referencePoint(), glm::vec2(550, 300)) << "moved 50 px toward the finger";

    // Directly beside the moved centre, 25 px away in y only: 25 / 50 = 0.5. Measured from the old
    // centre, the result would differ.
    input.finger.MoveTo({550, 325});
    input.world.RunFrame();
    EXPECT_FLOAT_EQ(input.contexts.input->directionInput().value.y, 0.5f) << "measured from the moved centre";

    input.finger.Release();
    input.world.RunFrame();
    EXPECT_FALSE(input.contexts.input->hasDirectionInput());
}

TEST_F(TouchInputTest, AJoystickDestroyedWhileHeldLetsGo) {
    input.Area<DirectionInputDetector>("Joystick");
    input.finger.Press({500, 300});
    input.world.RunFrame();
    ASSERT_TRUE(input.contexts.input->hasDirectionInput());
    // No release is sent, so the direction input can go away only because its joystick does.
    input.world.scenes().Destroy(input.world.Find("Joystick"));
    input.world.RunFrame();
    EXPECT_FALSE(input.contexts.input->hasDirectionInput());
}

TEST_F(TouchInputTest, AContinuousSwipeGrowsFromMinimumToMaximumDistance) {
    // minDistance 0.2 in and maxDistance 1 in at 100 dpi: 20 px to 100 px.
    auto& detector = input.Widget<SwipeDetectorContinuous>(input.world.scenes().CreateObject("Swipes"));
    struct Listener {
        std::vector<bool> states;
        void OnChanged(bool touching) { states.push_back(touching); }
    } listener;
    SwipeDetectorContinuous::onInputStateChanged().Add(&listener, &Listener::OnChanged);
    input.finger.Press({100, 100});
    input.world.RunFrames(3);
    EXPECT_TRUE(detector.isTouching());
    // The release point counts as part of the gesture: 60 px lies halfway between 20 and 100, so
    // the swipe's length is (60 - 20) / (100 - 20) = 0.5.
    input.finger.Release({160, 100});
    input.world.RunFrame();
    // The event is static and the listener is a local variable, so it must be removed before the
    // test returns. Doing it ahead of the ASSERT below keeps that true when the assertion fails.
    SwipeDetectorContinuous::onInputStateChanged().Remove(&listener, &Listener::OnChanged);

    ASSERT_TRUE(input.contexts.input->hasSwipe());
    EXPECT_FLOAT_EQ(input.contexts.input->swipe().direction.x, 0.5f);
    EXPECT_FLOAT_EQ(input.contexts.input->swipe().direction.y, 0.0f);
    EXPECT_FALSE(detector.isTouching());
    EXPECT_EQ(detector.bufferedCount(), 0u);
    EXPECT_EQ(listener.states, (std::vector<bool>{true, false}));
}

TEST_F(TouchInputTest, AContinuousSwipeBufferIsARingOfTheLastSwipeTime) {
    // swipe.time 0.3 s: room for 18 snapshots.
    auto& detector = input.Widget<SwipeDetectorContinuous>(input.world.scenes().CreateObject("Swipes"));
    EXPECT_EQ(detector.bufferCapacity(), 18u);
    input.finger.Press({100, 100});
    input.world.RunFrame();
    // 60 moves against 18 slots make the ring wrap more than three times, and the count must stay
    // within the capacity throughout.
    for (int i = 0; i < 60; ++i) {
        input.finger.MoveBy({1, 0});
        input.world.RunFrame();
        EXPECT_LE(detector.bufferedCount(), detector.bufferCapacity());
    }
    // Over the last 0.3 s the finger moved about 18 px: under the minimum, so no swipe, although
    // the whole gesture moved 60 px.
    input.finger.Release();
    input.world.RunFrame();
    EXPECT_FALSE(input.contexts.input->hasSwipe());
}

TEST_F(TouchInputTest, AReleaseWithoutATouchTheDetectorSawMakesNoSwipe) {
    input.finger.Press({100, 100});
    input.world.RunFrames(2);
    // The detector is created two frames into the touch, so it has no start point for the release.
    // The 200 px to the release would otherwise be far more than a swipe needs.
    input.Widget<SwipeDetectorContinuous>(input.world.scenes().CreateObject("Swipes"));
    input.finger.Release({300, 100});
    input.world.RunFrame();
    EXPECT_FALSE(input.contexts.input->hasSwipe());
}

TEST_F(TouchInputTest, AFlickSwipesWithItsSpeedInPixelsPerUnscaledSecond) {
    input.Widget<SwipeDetector>(input.world.scenes().CreateObject("Swipes"));
    // Half speed separates the two clocks: 50 px in 1/60 s of unscaled time is 3000 px/s, whereas
    // scaled time would give 6000.
    input.world.app().timeScale(0.5f);
    input.finger.Press({100, 100});
    input.world.RunFrame();
    input.finger.MoveTo({150, 100}); // past 20 px one frame (1/60 s) later
    input.world.RunFrame();
    ASSERT_TRUE(input.contexts.input->hasSwipe());
    EXPECT_NEAR(input.contexts.input->swipe().direction.x, 50.0f * 60.0f, 1.0f);
    EXPECT_EQ(input.contexts.input->swipe().direction.y, 0.0f);
}

TEST_F(TouchInputTest, AFlickTooSlowForTheSwipeTimeMakesNoSwipe) {
    input.Widget<SwipeDetector>(input.world.scenes().CreateObject("Swipes"));
    input.finger.Press({100, 100});
    input.world.RunFor(0.4); // past swipe.time: tracking has ended
    // The 100 px move is well past the 20 px a swipe needs, so only the elapsed time can rule it
    // out.
    input.finger.MoveTo({200, 100});
    input.world.RunFrames(2);
    EXPECT_EQ(input.SwipesSeen(), 0);
}

TEST_F(TouchInputTest, PressingAButtonShrinksItAndReleasingGrowsItBack) {
    SceneObject& button = input.world.scenes().CreateObject("Button");
    // Large enough for the press at (10, 10) to land on the button.
    button.AddComponent<RectTransform>().sizeDelta({2000, 2000});
    button.AddComponent<BlankControl>();
    input.Widget<ButtonTween>(button);
    const auto scale = [&button] { return button.transform().localScale().x; };
    input.world.RunFrames(3);
    EXPECT_EQ(scale(), 1.0f) << "prepared paused";

    input.finger.Press({10, 10});
    input.world.RunFrames(3); // the press frame moves the tween too: 0.05 s of 0.1
    EXPECT_NEAR(scale(), 0.95f, 0.01f) << "in-out sine is halfway at half time";
    // Seven frames in all are about 0.117 s, past the tween's 0.1 s, so the scale has to rest at
    // its end value.
    input.world.RunFrames(4);
    EXPECT_FLOAT_EQ(scale(), 0.9f);

    input.finger.Release();
    input.world.RunFrames(8);
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    // The tween has already run forwards and back, so this press checks that it can be started
    // again from rest.
    input.finger.Press({10, 10});
    input.world.RunFrames(10);
    EXPECT_FLOAT_EQ(scale(), 0.9f) << "a second press plays it again";
}

TEST_F(TouchInputTest, AButtonTweenScalesItsTargetWhenOneIsSet) {
    SceneObject& icon = input.world.scenes().CreateObject("Icon");
    SceneObject& button = input.world.scenes().CreateObject("Button");
    button.SetActive(false); // fields are set before Awake, as a scene load does
    button.AddComponent<RectTransform>().sizeDelta({2000, 2000});
    button.AddComponent<BlankControl>();
    button.AddComponent<ButtonTween>().target = icon.transform();
    button.SetActive(true);
    input.finger.Press({10, 10});
    input.world.RunFrames(10);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 0.9f);
    // The button takes the press but keeps its own scale; only the target shrinks.
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
}

} // namespace
} // namespace Quillon::Testing
