/*
 * Checks the interface from scene objects to vertices. Each painting test builds canvases and
 * elements in a scene, lets the layout turn them into a flat list of draw items, paints that list
 * into a bare ImGui frame and inspects the result as boxes, colour runs or vertex counts. Scene
 * coordinates count up from the bottom, display coordinates down from the top, so expected heights
 * are flipped. A list of items is a snapshot: after changing an element, a test has to lay out
 * again. The last tests cover font loading and sizing without a scene.
 */
#include "PaintRecording.h"
#include "platform/async/Log.h"
#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/UiLayout.h"
#include "platform/imgui/UiPainter.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

TEST_F(UiPainting, AnImageIsAFilledRectangleAtItsPlaceWithTheYAxisFlipped) {
    SceneObject& canvas = CanvasObject("Canvas");
    auto& image = Element<Image>("Bar", canvas, {200, 100}, {100, 40}); // x 150..250, y 80..120 from below
    image.color({0, 1, 0, 1});

    const Painted painted = Split(imgui.Paint(Layout()));
    // A new box starts after every four solid vertices, so one box means one plain quad with no
    // extra vertices for rounding or soft edges.
    ASSERT_EQ(painted.rects.size(), 1u);
    EXPECT_EQ(painted.rects[0].min.x, 150.0f);
    EXPECT_EQ(painted.rects[0].max.x, 250.0f);
    EXPECT_EQ(painted.rects[0].min.y, 600.0f) << "720 - 120";
    EXPECT_EQ(painted.rects[0].max.y, 640.0f) << "720 - 80";
    EXPECT_EQ(painted.rectColours[0], IM_COL32(0, 255, 0, 255));
}

// A texture name is set, yet the vertices lie on the atlas's white pixel, so the element shows as
// a solid rectangle in its own colour.
TEST_F(UiPainting, ARawImageIsItsColouredRectangleWithoutATexture) {
    SceneObject& canvas = CanvasObject("Canvas");
    auto& raw = Element<RawImage>("Picture", canvas, {200, 100}, {100, 40});
    raw.texture("photo");
    raw.color({1, 0, 1, 1});

    const Painted painted = Split(imgui.Paint(Layout()));
    ASSERT_EQ(painted.rects.size(), 1u);
    EXPECT_EQ(painted.rects[0].min.x, 150.0f);
    EXPECT_EQ(painted.rects[0].max.y, 640.0f);
    EXPECT_EQ(painted.rectColours[0], IM_COL32(255, 0, 255, 255));
}

TEST_F(UiPainting, FillAmountAndCanvasGroupAlphaShapeTheRectangle) {
    struct Case {
        const char* what;
        float fill;
        float outerAlpha, innerAlpha;
        bool innerEnabled;
        float expectedRight; // the rectangle spans x 100..300
        int expectedAlpha;   // 0: nothing drawn
    };
    const Case cases[] = {
        {"full and opaque", 1.0f, 1.0f, 1.0f, true, 300.0f, 255},
        {"half filled from the left", 0.5f, 1.0f, 1.0f, true, 200.0f, 255},
        {"nested groups multiply", 1.0f, 0.5f, 0.5f, true, 300.0f, 64},
        {"a disabled group does nothing", 0.25f, 0.5f, 0.1f, false, 150.0f, 128},
        {"empty fill draws nothing", 0.0f, 1.0f, 1.0f, true, 0.0f, 0},
        {"fully transparent draws nothing", 1.0f, 0.0f, 1.0f, true, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& canvas = CanvasObject(c.what);
        SceneObject& outer = Object("outer", &canvas);
        // Stretched over the canvas, the outer object has the same rectangle, so the image's
        // centre can still be given in screen pixels.
        outer.AddComponent<RectTransform>().StretchToParent();
        outer.AddComponent<CanvasGroup>().alpha(c.outerAlpha);
        auto& image = Element<Image>("image", outer, {200, 360}, {200, 50});
        image.fillAmount(c.fill);
        // The inner group sits on the image's own object, so a group has to affect its own object
        // and not just its children.
        auto& inner = image.sceneObject().AddComponent<CanvasGroup>();
        inner.alpha(c.innerAlpha);
        inner.enabled(c.innerEnabled);

        const Painted painted = Split(imgui.Paint(Layout()));
        if (c.expectedAlpha == 0) {
            EXPECT_TRUE(painted.rects.empty());
        } else {
            ASSERT_EQ(painted.rects.size(), 1u);
            EXPECT_EQ(painted.rects[0].min.x, 100.0f);
            EXPECT_EQ(painted.rects[0].max.x, c.expectedRight);
            EXPECT_EQ(static_cast<int>(painted.rectColours[0] >> IM_COL32_A_SHIFT), c.expectedAlpha);
        }
        // The canvases stay in the scene until the test ends. Left active, this one would add its
        // rectangle to the next case's frame.
        canvas.SetActive(false);
    }
}

TEST_F(UiPainting, ALabelsGlyphsLieInsideItsRectangleOnTheSideOfItsAlignment) {
    SceneObject& canvas = CanvasObject("Canvas");
    auto& label = Element<Label>("Score", canvas, {640, 200}, {600, 80}); // x 340..940, y 160..240
    label.text("Score 1234");
    label.fontSize(40.0f);
    label.color({1, 1, 1, 1});

    float widths[3] = {};
    const TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    for (int i = 0; i < 3; ++i) {
        label.alignment(alignments[i]);
        const Painted painted = Split(imgui.Paint(Layout()));
        SCOPED_TRACE(i);
        // "Score 1234" has ten characters, and the space draws no quad.
        ASSERT_EQ(painted.glyphs.vertices, 4 * 9) << "one quad per visible character";
        const Box& box = painted.glyphs;
        EXPECT_GE(box.min.x, 340.0f);
        EXPECT_LE(box.max.x, 940.0f);
        // The rectangle's 160 to 240 from below becomes 720 - 240 = 480 to 720 - 160 = 560 on the
        // display, with its middle at 520.
        EXPECT_GE(box.min.y, 480.0f);
        EXPECT_LE(box.max.y, 560.0f);
        EXPECT_NEAR((box.min.y + box.max.y) / 2, 520.0f, 10.0f) << "centred vertically";
        widths[i] = box.max.x - box.min.x;
        if (alignments[i] == TextAlignment::Left) {
            // A few pixels of slack, since a glyph's ink need not begin exactly at the edge of its
            // advance.
            EXPECT_LT(box.min.x, 345.0f);
        } else if (alignments[i] == TextAlignment::Right) {
            EXPECT_GT(box.max.x, 935.0f);
        } else {
            EXPECT_NEAR((box.min.x + box.max.x) / 2, 640.0f, 5.0f);
        }
    }
    EXPECT_GT(widths[0], 150.0f) << "drawn at the label's size, not the atlas's";
    EXPECT_LT(widths[0], 300.0f);
}

// Looks at the draw items alone, without painting. The hidden canvas has the highest order and
// would come last if its disabled state were ignored.
TEST_F(UiPainting, CanvasesDrawBySortingOrderAndOnlyEnabledOnesDraw) {
    SceneObject& top = CanvasObject("Top", 10);
    SceneObject& bottom = CanvasObject("Bottom", 0);
    SceneObject& hidden = CanvasObject("Hidden", 20);
    Element<Image>("top-a", top, {10, 10}, {2, 2}).color({1, 0, 0, 1});
    Element<Image>("top-b", top, {20, 10}, {2, 2}).color({1, 0, 0, 1});
    Element<Image>("bottom", bottom, {30, 10}, {2, 2}).color({0, 0, 1, 1});
    Element<Image>("hidden", hidden, {40, 10}, {2, 2});
    hidden.GetComponent<Canvas>()->enabled(false);
    SceneObject& loose = Object("no canvas");
    loose.AddComponent<RectTransform>();
    loose.AddComponent<Image>();
    Element<Label>("blank label", bottom, {50, 10}, {10, 10}); // no text: nothing

    std::vector<float> order;
    for (const UiDrawItem& item : Layout()) {
        order.push_back(item.min.x);
    }
    // Each element is 2 wide, so its left edge is its centre minus 1: 29 from the bottom canvas,
    // then 9 and 19 from the top one in the order they were created.
    EXPECT_EQ(order, (std::vector<float>{29, 9, 19}));
}

TEST_F(UiPainting, CanvasesPaintBySortingOrderThenParentsBeforeChildrenThenSiblingsInOrder) {
    // The front canvas is created first, so drawing in creation order would fail the first check.
    SceneObject& front = CanvasObject("Front", 5);
    SceneObject& back = CanvasObject("Back", 1);
    auto& parent = Element<Image>("parent", front, {100, 100}, {80, 80});
    parent._sprite = "circle";
    parent.color({1, 0, 0, 1});
    auto& child = Element<Image>("child", parent.sceneObject(), {0, 0}, {40, 40});
    child._sprite = "star";
    child.color({0, 1, 0, 1});
    auto& sibling = Element<Label>("sibling", front, {300, 100}, {200, 60});
    sibling.text("Hi");
    sibling.color({0, 0, 1, 1});
    auto& under = Element<Image>("under", back, {100, 100}, {300, 300});
    under._sprite = "rounded";
    under.color({1, 1, 0, 1});

    // Each element has its own colour, and a run counts once however many vertices its shape
    // takes. Alpha is 0 here because the runs are compared without it.
    const std::vector<ImU32> expected = {IM_COL32(255, 255, 0, 0), IM_COL32(255, 0, 0, 0),
                                         IM_COL32(0, 255, 0, 0), IM_COL32(0, 0, 255, 0)};
    EXPECT_EQ(ColourRuns(imgui.Paint(Layout())), expected);

    // At 0 the front canvas drops below the back one's 1, so yellow moves from first to last while
    // the order within the front canvas stays.
    front.GetComponent<Canvas>()->sortingOrder(0);
    const std::vector<ImU32> swapped = {IM_COL32(255, 0, 0, 0), IM_COL32(0, 255, 0, 0),
                                        IM_COL32(0, 0, 255, 0), IM_COL32(255, 255, 0, 0)};
    EXPECT_EQ(ColourRuns(imgui.Paint(Layout())), swapped);
}

TEST_F(UiPainting, NothingIsPaintedUnderAGroupAtAlphaZeroWhateverItHolds) {
    SceneObject& canvas = CanvasObject("Canvas");
    canvas.AddComponent<CanvasGroup>().alpha(0.0f);
    int x = 50;
    // Runs through the plain image and six named shapes, each partly filled around its centre,
    // since every way of drawing has to respect the group.
    for (const char* sprite : {"", "rounded", "circle", "ring", "skull", "warning", "star"}) {
        auto& image = Element<Image>(sprite, canvas, {x, 300}, {60, 60});
        image._sprite = sprite;
        image._type = ImageType::Filled;
        image._fillMethod = FillMethod::Radial360;
        image.fillAmount(0.6f);
        x += 80;
    }
    // A material with its own shader, covering the whole display, must be hidden by the group as
    // well.
    auto& wipe = Element<Image>("wipe", canvas, {640, 360}, {1280, 720});
    wipe.InstanceMaterial().shader = "ui/wipe";
    wipe.InstanceMaterial().SetFloat("_Transition", 1.0f);
    Element<Label>("label", canvas, {640, 100}, {400, 80}).text("Level 3");
    Element<RawImage>("raw", canvas, {900, 500}, {100, 100});

    // Zero vertices, not merely transparent ones.
    EXPECT_EQ(imgui.Paint(Layout()).VtxBuffer.Size, 0);

    // The counterpart check: without it, a tree that never paints anything would pass too.
    canvas.GetComponent<CanvasGroup>()->alpha(1.0f);
    EXPECT_GT(imgui.Paint(Layout()).VtxBuffer.Size, 0) << "the same tree does paint when visible";
}

// The rectangle is centred on the display, so its 160 to 560 reads the same from above and below.
// Top and bottom alignment are told apart by which edge the glyphs touch.
TEST_F(UiPainting, WrappedLinesStackFromTheTopOfTheRectangleAtTheirAlignment) {
    SceneObject& canvas = CanvasObject("Canvas");
    auto& label = Element<Label>("Story", canvas, {640, 360}, {300, 400}); // x 490..790, display y 160..560
    label.text("one two three four five six seven eight nine ten");
    label.fontSize(30.0f);
    label.wrap(true);
    label.verticalAlignment(VerticalAlignment::Top);
    label.alignment(TextAlignment::Left);

    const std::vector<UiDrawItem> items = Layout();
    ASSERT_EQ(items.size(), 1u);
    // The height check below needs more than 2.5 x 30 = 75 pixels of glyphs, which fewer lines
    // would not reach.
    ASSERT_GE(items[0].lines.size(), 3u) << "too wide for one line";
    const Painted painted = Split(imgui.Paint(items));
    EXPECT_GE(painted.glyphs.min.x, 490.0f);
    EXPECT_LE(painted.glyphs.max.x, 790.0f);
    EXPECT_GE(painted.glyphs.min.y, 160.0f);
    EXPECT_LT(painted.glyphs.min.y, 175.0f) << "from the top";
    EXPECT_GT(painted.glyphs.max.y - painted.glyphs.min.y, 2.5f * 30.0f) << "several lines";

    label.verticalAlignment(VerticalAlignment::Bottom);
    // Laid out again, because the earlier items still hold the top alignment.
    const Painted bottom = Split(imgui.Paint(Layout()));
    EXPECT_LE(bottom.glyphs.max.y, 560.0f);
    EXPECT_GT(bottom.glyphs.max.y, 540.0f) << "down to the bottom";
}

TEST_F(UiPainting, AScalingCanvasScalesLabelsAndAHighDensityDisplayMapsPixelsToPoints) {
    // The screen is shared by all tests; the fixture's destructor sets it back to 1280x720.
    Screen::SetSize(2560, 1440);
    SceneObject& canvas = CanvasObject("Canvas");
    canvas.GetComponent<Canvas>()->_referenceResolution = {1280, 720}; // 2 pixels per unit
    auto& label = Element<Label>("Title", canvas, {640, 360}, {100, 50});
    label.text("Hi");
    label.fontSize(30.0f);

    // The display is the window in points: half the pixels.
    const std::vector<UiDrawItem> items = layout.Build({2560, 1440}, {1280, 720});
    ASSERT_EQ(items.size(), 1u);
    // 30 units x 2 = 60 pixels, and 60 / 2 = 30 points.
    EXPECT_EQ(items[0].fontSize, 30.0f) << "doubled by the canvas, halved to points";
    // 200x100 pixels around (1280, 720), flipped, then halved.
    EXPECT_EQ(items[0].min, glm::vec2(590, 335));
    // In pixels the label spans x 1180 to 1380 and y 670 to 770. Flipping leaves y unchanged, as
    // it is centred in 1440, and halving gives 590 to 690 and 335 to 385.
    EXPECT_EQ(items[0].max, glm::vec2(690, 385));
}

TEST(ImGuiFonts, AMissingFontFileFallsBackToTheBuiltInFontWithOneWarning) {
    ImGuiContext* context = ImGui::CreateContext();
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    const ImGuiFonts fonts = LoadImGuiFonts(*ImGui::GetIO().Fonts, 96.0f, "/nonexistent/font.ttf");
    // Restored right after the load, so a failing check below cannot leave a sink behind that
    // refers to this test's local vector.
    Log::SetSink(std::move(previous));
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Asking for the pixels builds the atlas, which the loaded check below relies on.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

    EXPECT_FALSE(fonts.fromFile);
    ASSERT_NE(fonts.developer, nullptr);
    ASSERT_NE(fonts.interface, nullptr);
    EXPECT_TRUE(fonts.interface->IsLoaded());
    EXPECT_EQ(warnings,
              std::vector<std::string>{
                  "imgui: cannot read the font /nonexistent/font.ttf; using ImGui's built-in font"});
    ImGui::DestroyContext(context);
}

// The size is 15 pixels at 96 dots per inch and grows in proportion: 192 gives 30. Outside the
// limits it is held: 40 would give 6.25 and is raised to 13, 640 would give 100 and is cut to 40.
TEST(ImGuiFonts, TheDeveloperFontGrowsWithTheDisplayDensityWithinLimits) {
    EXPECT_EQ(DeveloperFontPixels(0.0f), 15.0f) << "unknown density: a desktop's";
    EXPECT_EQ(DeveloperFontPixels(96.0f), 15.0f);
    EXPECT_EQ(DeveloperFontPixels(192.0f), 30.0f);
    EXPECT_EQ(DeveloperFontPixels(40.0f), 13.0f);
    EXPECT_EQ(DeveloperFontPixels(640.0f), 40.0f);
}

} // namespace
} // namespace Quillon::Testing
