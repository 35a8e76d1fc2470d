/*
 * Plays sprite sheets in a test world and checks which tile shows after a given stretch of time.
 * Each test loads a small JSON scene, advances the world, then reads the result from the component
 * and from the image or material it drives. Tiles count from 0 at the top left, row by row, while
 * a rectangle is x, y, width, height with y measured from the bottom. The frame counts in the
 * tests rest on a rendered frame of 1/60 second.
 */
#include "game/Common/UI/Widgets/SpriteAnimation.h"
#include "game/Common/UI/Widgets/UISpriteAnimation.h"
#include "game/Common/UI/Widgets/UISpriteAnimationControlled.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

namespace Quillon {
namespace {

// Compares within 1e-5 per component, so rounding in the tile arithmetic doesn't fail a test, and
// names the component that differs.
void ExpectRect(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " component " << i;
    }
}

TEST(UISpriteAnimation, StepsThroughTheSheetRowByRowFromTheTopAndStopsOnTheLastWhenNotLooping) {
    Testing::SceneTestWorld world;
    // 60 frames per second at 10 sheet frames per second: one sheet frame every 6 rendered frames.
    world.LoadScene("Test", R"({"objects": [{"name": "Sheet", "components": [{"type": "RawImage"},
        {"type": "UISpriteAnimation", "uvTieX": 2, "uvTieY": 2, "fps": 10, "looping": false, "startingFrame": 1}]}]})");
    auto& animation = world.Get<UISpriteAnimation>("Sheet");
    auto& image = world.Get<RawImage>("Sheet");
    // The checks fall one rendered frame past a multiple of six: 7, 13 and 19 frames in total give
    // tiles 1, 2 and 3.
    world.RunFrames(7);
    EXPECT_EQ(animation.index(), 1);
    // Tile 1 of a 2 by 2 sheet is column 1, row 0, so x = 1 * 0.5 and y = 1 - (0 + 1) * 0.5 = 0.5.
    // Tile 2 is column 0, row 1, which gives x = 0 and y = 0.
    ExpectRect(image.uvRect(), {0.5f, 0.5f, 0.5f, 0.5f}, "frame 1: top right");
    world.RunFrames(6);
    EXPECT_EQ(animation.index(), 2);
    ExpectRect(image.uvRect(), {0.0f, 0.0f, 0.5f, 0.5f}, "frame 2: bottom left");
    world.RunFrames(6);
    EXPECT_EQ(animation.index(), 3);
    // Thirty frames are time for five more steps, so a wrap to tile 0 would show here.
    world.RunFrames(30);
    EXPECT_EQ(animation.index(), 3) << "the last frame stays";

    animation.Restart();
    // Restart changes the image at once, with no frame run in between, and shows tile 0 although
    // startingFrame is 1.
    ExpectRect(image.uvRect(), {0.0f, 0.5f, 0.5f, 0.5f}, "rewound: the top-left frame");
    world.RunFrames(7);
    EXPECT_EQ(animation.index(), 2) << "after the starting frame comes the next";
}

TEST(UISpriteAnimation, TileCountsBelowOneAndNoFrameRatePlayWithoutFault) {
    Testing::SceneTestWorld world;
    world.LoadScene("Test", R"({"objects": [
        {"name": "Zero", "components": [{"type": "RawImage"},
            {"type": "UISpriteAnimation", "uvTieX": 0, "uvTieY": -2, "fps": 10}]},
        {"name": "Still", "components": [{"type": "RawImage"}, {"type": "UISpriteAnimation", "fps": 0}]}]})");
    world.RunFrames(20);
    ExpectRect(world.Get<RawImage>("Zero").uvRect(), {0.0f, 0.0f, 1.0f, 1.0f}, "one whole tile");
    EXPECT_EQ(world.Get<UISpriteAnimation>("Zero").index(), 0);
    // With a frame rate of 0 no step is taken, so the index keeps the -1 it has before the first
    // one.
    EXPECT_EQ(world.Get<UISpriteAnimation>("Still").index(), -1);
}

TEST(UISpriteAnimationControlled, PlaysOnceByElapsedTimeThenHidesAndCallsBackOnce) {
    Testing::SceneTestWorld world;
    // 4 frames at 100 per second: faster than the 60 rendered frames, so sheet frames are skipped.
    world.LoadScene("Test", R"({"objects": [{"name": "Burst", "components": [{"type": "RawImage"},
        {"type": "UISpriteAnimationControlled", "uvTieX": 2, "uvTieY": 2, "fps": 100}]}]})");
    auto& animation = world.Get<UISpriteAnimationControlled>("Burst");
    EXPECT_FALSE(world.Find("Burst").activeSelf()) << "hidden until played";
    int ended = 0;
    animation.Play([&ended] { ++ended; });
    EXPECT_TRUE(world.Find("Burst").activeSelf());
    // The sheet lasts 4 / 100 = 0.04 s. Two rendered frames reach about 0.033 s, still inside it,
    // and four reach about 0.067 s, past its end.
    world.RunFrames(2);
    EXPECT_GE(animation.lastIndex(), 1);
    world.RunFrames(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(world.Find("Burst").activeSelf());
    world.RunFrames(10);
    EXPECT_EQ(ended, 1);

    // An empty callback is accepted, and one frame (about 0.017 s) is too short to finish the
    // sheet.
    animation.Play(nullptr);
    world.RunFrames(1);
    EXPECT_TRUE(animation.isPlaying()) << "it plays again";
}

TEST(SpriteAnimation, MovesTheMaterialsTextureOffsetThroughTheSheet) {
    Testing::SceneTestWorld world;
    world.AddConfig("Water", R"({"type": "UiMaterial"})");
    world.LoadScene("Test", R"({"objects": [{"name": "Water", "components": [
        {"type": "SpriteAnimation", "uvTieX": 4, "uvTieY": 1, "fps": 2, "material": {"config": "Water"}}]}]})");
    // The component changes the config's own material, so the test can read the offset through the
    // asset store.
    auto material = std::dynamic_pointer_cast<UiMaterial>(world.assets().GetConfig("Water"));
    world.RunFrame();
    EXPECT_FLOAT_EQ(material->GetFloat("_MainTex_OffsetX", -1), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_MainTex_ScaleX", -1), 0.25f);
    // At 2 tiles per second a tile lasts 0.5 s. About 1.62 s in, tile 3 shows at 3 * 0.25 = 0.75;
    // half a second later the fourth step wraps to 0.
    world.RunFor(1.6);
    EXPECT_FLOAT_EQ(material->GetFloat("_MainTex_OffsetX", -1), 0.75f);
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(material->GetFloat("_MainTex_OffsetX", -1), 0.0f) << "wraps to the first tile";
}

} // namespace
} // namespace Quillon
