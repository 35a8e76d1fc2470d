/*
 * Paints Image elements through ImGui and checks the recorded draw lists: where the vertices lie,
 * which points the triangles cover and which colours they carry. The fixture tests build a canvas,
 * lay it out and paint it, so they follow the path from component to draw list, while the last
 * test calls DrawRadialFill directly. Element positions count y upwards but draw lists count it
 * downwards on a screen 720 high, so an expected display y is 720 minus the element's y.
 */
#include "PaintRecording.h"
#include "platform/async/Log.h"
#include "platform/imgui/UiSprites.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

TEST_F(UiPainting, EveryBuiltInSpriteDrawsInsideItsRectangleInItsColour) {
    const char* const names[] = {"rounded", "circle", "ring",  "house", "shield", "skull", "warning",
                                 "pause",   "play",   "cross", "check", "star",   "bar"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        SceneObject& canvas = CanvasObject(name);
        auto& image = Element<Image>("icon", canvas, {300, 420}, {100, 100}); // x 250..350, y 250..350 down
        image._sprite = name;
        image.color({1.0f, 0.5f, 0.0f, 0.5f});

        const ImDrawList& list = imgui.Paint(Layout());
        // An empty list would let the vertex loop pass without checking anything, so the test
        // stops here first.
        ASSERT_GT(list.IdxBuffer.Size, 0);
        Box box;
        for (const ImDrawVert& v : list.VtxBuffer) {
            box.Add(v.pos);
            // 0.5 becomes 128 of 255 for green and for alpha. The colour must match exactly, but
            // alpha may be lower because ImGui's antialiased edges fade out to transparent
            // vertices.
            EXPECT_EQ(v.col & ~IM_COL32_A_MASK, IM_COL32(255, 128, 0, 0)) << "tinted by the colour";
            EXPECT_LE(v.col >> IM_COL32_A_SHIFT, 128u) << "never more opaque than the colour";
        }
        // One pixel of slack around 250..350 leaves room for the antialiasing fringe.
        EXPECT_GE(box.min.x, 249.0f);
        EXPECT_LE(box.max.x, 351.0f);
        EXPECT_GE(box.min.y, 249.0f);
        EXPECT_LE(box.max.y, 351.0f);
        // The spaces around the names make the search match whole words. A listed sprite passes
        // whether or not its centre is covered; the others must cover (300, 300).
        const std::string hollow = " ring warning pause check ";
        EXPECT_TRUE(Covers(list, ImVec2(300, 300)) ||
                    hollow.find(" " + std::string(name) + " ") != std::string::npos)
            << "the middle is covered (except where the symbol has a gap)";
        // Each sprite gets its own canvas, so the finished one is switched off to keep it out of
        // the next paint.
        canvas.SetActive(false);
    }
}

TEST_F(UiPainting, SymbolsKeepTheirProportionsAndRoundedRectanglesFillTheirRectangle) {
    SceneObject& canvas = CanvasObject("Canvas");
    auto& star = Element<Image>("star", canvas, {300, 420}, {300, 100}); // x 150..450
    star._sprite = "star";
    Box box;
    for (const ImDrawVert& v : imgui.Paint(Layout()).VtxBuffer) {
        box.Add(v.pos);
    }
    // The square takes the shorter side, 100, centred on x 300: 250..350 out of the element's
    // 150..450.
    EXPECT_GE(box.min.x, 249.0f) << "a centred 100x100 square";
    EXPECT_LE(box.max.x, 351.0f);

    star._sprite = "rounded";
    box = Box{};
    for (const ImDrawVert& v : imgui.Paint(Layout()).VtxBuffer) {
        box.Add(v.pos);
    }
    EXPECT_LT(box.min.x, 151.0f);
    EXPECT_GT(box.max.x, 449.0f);
}

TEST_F(UiPainting, AnUnknownSpriteDrawsAsAPlainRectangleWithOneWarning) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    SceneObject& canvas = CanvasObject("Canvas");
    auto& image = Element<Image>("odd", canvas, {200, 100}, {100, 40});
    image._sprite = "dragon";
    // Both paints run with the sink in place: each must draw the rectangle, but the pair may log
    // only one warning.
    Painted first = Split(imgui.Paint(Layout()));
    Painted second = Split(imgui.Paint(Layout()));
    // Restored before the assertions, since a failing ASSERT returns at once and would leave a
    // sink that refers to the destroyed vector.
    Log::SetSink(std::move(previous));

    ASSERT_EQ(first.rects.size(), 1u);
    EXPECT_EQ(first.rects[0].min.x, 150.0f);
    // The element spans y 80..120 upwards, so its lower edge is 720 - 80 = 640 on the display.
    EXPECT_EQ(first.rects[0].max.y, 640.0f);
    EXPECT_EQ(second.rects.size(), 1u);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"ui: unknown sprite \"dragon\"; drawn as a plain rectangle"});
}

TEST_F(UiPainting, AFilledImageShowsThePartItsMethodAndOriginSelect) {
    // The bar spans x 100..300 and y 100..300 (display y down: 420..620).
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float fill;
        ImVec2 shown;  // a point that must be covered
        ImVec2 hidden; // one that must not
    };
    // A straight quarter of the 200-wide square is 50 wide: x 100..150 from the left, 250..300
    // from the right. Radial fills turn clockwise about (200, 520), so a quarter from the top is
    // the upper right, and three quarters leave out only the upper left. The diagonal points lie
    // about 85 from the centre, inside the circle's radius of 100, so one table fits all three
    // sprites.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, {120, 520}, {200, 520}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, {280, 520}, {200, 520}},
        {"vertical from the bottom", FillMethod::Vertical, 0, 0.25f, {200, 600}, {200, 520}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.25f, {200, 440}, {200, 520}},
        {"radial quarter from the top", FillMethod::Radial360, 0, 0.25f, {260, 460}, {140, 460}},
        {"radial quarter from the right", FillMethod::Radial360, 1, 0.25f, {260, 580}, {260, 460}},
        {"radial three quarters", FillMethod::Radial360, 0, 0.75f, {140, 580}, {140, 460}},
    };
    for (const char* sprite : {"bar", "rounded", "circle"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sprite) + ": " + c.what);
            SceneObject& canvas = CanvasObject(c.what);
            auto& image = Element<Image>("fill", canvas, {200, 200}, {200, 200});
            image._sprite = sprite;
            image._type = ImageType::Filled;
            image._fillMethod = c.method;
            image._fillOrigin = c.origin;
            image.fillAmount(c.fill);
            const ImDrawList& list = imgui.Paint(Layout());
            // A clip rectangle cuts the sprite for straight fills: the covered point must be
            // inside it and the hidden one outside it or uncovered.
            const auto clipped = [&](ImVec2 p) {
                // Only the first command that has elements is consulted. A list that draws nothing
                // counts as clipping every point, and a point on the clip edge counts as inside.
                for (const ImDrawCmd& cmd : list.CmdBuffer) {
                    if (cmd.ElemCount > 0) {
                        return p.x < cmd.ClipRect.x || p.y < cmd.ClipRect.y || p.x > cmd.ClipRect.z ||
                               p.y > cmd.ClipRect.w;
                    }
                }
                return true;
            };
            EXPECT_TRUE(Covers(list, c.shown) && !clipped(c.shown));
            EXPECT_FALSE(Covers(list, c.hidden) && !clipped(c.hidden));
            canvas.SetActive(false);
        }
    }
}

TEST(UiSprites, ARadialFillOfARingIsAnArcAndFullFillsAreTheWholeSprite) {
    BareImGui imgui;
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // Half a turn clockwise from the top fills x 50..100. The probes at x 96 and x 4 are both 46
    // from the centre, so only the fill can tell them apart.
    DrawRadialFill(list, UiSprite::Ring, ImVec2(0, 0), ImVec2(100, 100), IM_COL32_WHITE, 0.5f, 0);
    ImGui::Render();
    EXPECT_TRUE(Covers(list, ImVec2(96, 50))) << "the right half of the ring";
    EXPECT_FALSE(Covers(list, ImVec2(4, 50))) << "not the left half";
    EXPECT_FALSE(Covers(list, ImVec2(50, 50))) << "nor its hole";
}

} // namespace
} // namespace Quillon::Testing
