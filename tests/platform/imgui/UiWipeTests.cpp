/*
 * Checks the "ui/wipe" material look by painting a screen-sized image at chosen transition values
 * and measuring how much of the screen the draw list covers. The fixture builds the image and its
 * material once; PaintAt then changes only the transition and repaints, and Measure turns the
 * resulting list into counts and flags that the tests compare.
 */
#include "PaintRecording.h"
#include "platform/imgui/UiPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMaterial.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// How many points of a grid over x 0..1280, y 0..720 (display) the list covers, and whether any
// vertex lies outside the screen.
struct Coverage {
    int covered = 0;
    int total = 0;
    bool spills = false;
    bool topLeft = false;
    bool bottomRight = false;
};

Coverage Measure(const ImDrawList& list) {
    Coverage coverage;
    // Samples sit at the centres of 10-pixel cells, 128 across and 72 down, so total is 9216.
    for (float y = 5.0f; y < 720.0f; y += 10.0f) {
        for (float x = 5.0f; x < 1280.0f; x += 10.0f) {
            ++coverage.total;
            coverage.covered += Covers(list, ImVec2(x, y)) ? 1 : 0;
        }
    }
    for (const ImDrawVert& v : list.VtxBuffer) {
        // The 0.01 slack absorbs rounding, and one vertex outside sets the flag for good. An empty
        // list never spills, so the flag means little without the covered count.
        coverage.spills |= v.pos.x < -0.01f || v.pos.y < -0.01f || v.pos.x > 1280.01f || v.pos.y > 720.01f;
    }
    coverage.topLeft = Covers(list, ImVec2(5, 5));
    coverage.bottomRight = Covers(list, ImVec2(1275, 715));
    return coverage;
}

class UiWipe : public UiPainting {
protected:
    UiWipe() {
        SceneObject& canvas = CanvasObject("Overlay", 40);
        // Centred at (640, 360) with a size of 1280x720, the image's rectangle is exactly the area
        // Measure samples.
        wipe = &Element<Image>("Wipe", canvas, {640, 360}, {1280, 720});
        wipe->color({0.1f, 0.2f, 0.3f, 1.0f});
        UiMaterial& material = wipe->InstanceMaterial();
        material.shader = "ui/wipe";
        material.tint = {1.0f, 1.0f, 1.0f, 0.5f};
    }
    const ImDrawList& PaintAt(float transition) {
        wipe->InstanceMaterial().SetFloat("_Transition", transition);
        return imgui.Paint(Layout());
    }
    Image* wipe = nullptr;
};

TEST_F(UiWipe, AtZeroTheWipeDrawsNothingAndAtOneItCoversTheWholeScreen) {
    EXPECT_EQ(PaintAt(0.0f).VtxBuffer.Size, 0);

    const ImDrawList& full = PaintAt(1.0f);
    const Coverage coverage = Measure(full);
    EXPECT_EQ(coverage.covered, coverage.total);
    EXPECT_FALSE(coverage.spills);
    ASSERT_GT(full.VtxBuffer.Size, 0);
    // 0.1, 0.2 and 0.3 of 255 round to 26, 51 and 77, and alpha 1.0 * 0.5 gives 128. Comparing
    // alpha exactly on each vertex also rules out faded edges.
    for (const ImDrawVert& v : full.VtxBuffer) {
        EXPECT_EQ(v.col, IM_COL32(26, 51, 77, 128)) << "the image's colour times the material's tint";
    }
}

TEST_F(UiWipe, CoverageGrowsWithTheTransitionFromTheTopLeft) {
    int previous = 0;
    // 0 and 1 are left out because the comparisons are strict: each step must cover more points
    // than the last, yet never all of them.
    for (const float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        SCOPED_TRACE(t);
        const Coverage coverage = Measure(PaintAt(t));
        EXPECT_GT(coverage.covered, previous);
        EXPECT_LT(coverage.covered, coverage.total);
        EXPECT_FALSE(coverage.spills);
        EXPECT_TRUE(coverage.topLeft);
        EXPECT_FALSE(coverage.bottomRight);
        previous = coverage.covered;
    }
}

TEST_F(UiWipe, ATransitionOutsideZeroToOneIsClampedAndAPlainMaterialDrawsAPlainImage) {
    EXPECT_EQ(PaintAt(-3.0f).VtxBuffer.Size, 0);
    const Coverage over = Measure(PaintAt(7.0f));
    EXPECT_EQ(over.covered, over.total);

    wipe->InstanceMaterial().shader = "";
    // The wipe drew nothing at transition 0, so a rectangle here shows that the value no longer
    // matters, while the tint still does.
    const Painted plain = Split(PaintAt(0.0f));
    ASSERT_EQ(plain.rects.size(), 1u) << "no look: the image's rectangle, whatever the transition";
    EXPECT_EQ(plain.rectColours[0], IM_COL32(26, 51, 77, 128));
}

} // namespace
} // namespace Quillon::Testing
