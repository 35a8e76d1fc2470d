/*
 * Checks the screen input entity and its sample history by moving a simulated finger and running
 * whole frames of a headless application. The frame's systems copy the pointer into the Input
 * context, and the tests read it back from there. Size and sampling interval of the history come
 * from the configuration handed to the world when it is built.
 */
#include "InputTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

InputConfig WithHistory(std::int32_t size, float time) {
    InputConfig config = InputTestWorld::DefaultConfig();
    config.inputQueueSize = size;
    config.inputQueueTime = time;
    return config;
}

TEST(ScreenInput, TheHistoryHoldsTheLastFiveSamplesTakenATenthOfASecondApartNewestFirst) {
    InputTestWorld input(WithHistory(5, 0.1f));
    // The queue has its full length before the first frame has run.
    ASSERT_EQ(input.contexts.input->inputQueue().value.size(), 5u);
    // The pointer's x is the frame number, so each sample tells when it was taken.
    std::int64_t lastFrame = 0;
    // 120 frames are two seconds, while five samples span under half a second, so the starting
    // entries have long been pushed out.
    for (int i = 1; i <= 120; ++i) {
        // The coming frame is numbered one above the current count.
        lastFrame = input.world.app().frameCount() + 1;
        input.finger.MoveTo({static_cast<float>(lastFrame), 0});
        input.world.RunFrame();
    }
    const std::vector<glm::vec3> history = input.contexts.input->inputQueue().value;
    ASSERT_EQ(history.size(), 5u);
    EXPECT_GT(history[0].x, static_cast<float>(lastFrame - 6)) << "the newest sample is under 0.1 s old";
    for (std::size_t i = 1; i < history.size(); ++i) {
        // 0.1 s is 6 frames at 60 per second.
        EXPECT_GE(history[i - 1].x - history[i].x, 6.0f) << "samples " << i - 1 << " and " << i;
        // The seventh frame leaves room for rounding, as six float steps of 1/60 may add up to
        // just under 0.1.
        EXPECT_LE(history[i - 1].x - history[i].x, 7.0f) << "samples " << i - 1 << " and " << i;
    }
    EXPECT_FLOAT_EQ(input.contexts.input->inputQueue().timestamp, static_cast<float>(history[0].x / 60.0f));
}

TEST(ScreenInput, AHistoryOfSizeBelowOneKeepsNone) {
    // The interval of 0 rules out that a sample is missing merely because it was not yet due.
    for (std::int32_t size : {0, -3}) {
        InputTestWorld input(WithHistory(size, 0.0f));
        input.finger.MoveTo({10, 10});
        input.world.RunFrames(3);
        EXPECT_TRUE(input.contexts.input->inputQueue().value.empty()) << "size " << size;
        EXPECT_EQ(input.screenInput().position().value, glm::vec3(10, 10, 0));
    }
}

TEST(ScreenInput, WhileTheGameIsPausedTheEntityKeepsItsValuesAndAReleaseIsSeenAfterThePause) {
    InputTestWorld input;
    input.finger.Press({50, 50});
    input.world.RunFrame();
    ASSERT_TRUE(input.screenInput().isPressed());
    input.contexts.game->isPaused(true);
    // The finger moves and lifts during the pause; the entity must hold the old values for three
    // frames and catch up in the first frame after it.
    input.finger.Release({80, 80});
    input.world.RunFrames(3);
    EXPECT_TRUE(input.screenInput().isPressed());
    EXPECT_EQ(input.screenInput().position().value, glm::vec3(50, 50, 0));
    input.contexts.game->isPaused(false);
    input.world.RunFrame();
    EXPECT_FALSE(input.screenInput().isPressed());
    EXPECT_EQ(input.screenInput().position().value, glm::vec3(80, 80, 0));
}

TEST(ScreenInput, InitialisingAppliesTheMultiTouchSetting) {
    // The setting is global and outlives a world, so both values are tried; one left over from the
    // first pass cannot satisfy the second.
    for (bool enabled : {true, false}) {
        InputConfig config = InputTestWorld::DefaultConfig();
        config.isMultiTouchEnabled = enabled;
        InputTestWorld input(config);
        EXPECT_EQ(Input::multiTouchEnabled(), enabled);
    }
}

} // namespace
} // namespace Quillon::Testing
