/*
 * Checks how a label turns its text into positioned lines on the screen. A stub font makes widths
 * and heights easy to work out by hand, and the fixture supplies labels in a known rectangle.
 * Tests set alignment, wrapping, spacing or canvas scale, then read Layout() for the lines and
 * preferredSize() for the space the text would like. Layout() is called directly, without running
 * a frame, and reflects the properties set just before it.
 */
#include "UiTestSupport.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

#include <limits>

namespace Quillon::Testing {
namespace {

// Every glyph as wide as the font size, lines 1.5 x the size.
class LabelLayout : public UiWorld {
protected:
    LabelLayout() {
        // The font is state shared through TextMetrics, not owned by a label, so it goes in before
        // a test body runs and the destructor has to take it out again for later tests.
        TextMetrics::InstallFont([](char32_t, float size) { return size; }, 1.5f);
    }
    ~LabelLayout() override { TextMetrics::UninstallFont(); }

    // A 200 x 100 label with its lower-left corner at (100, 50).
    Label& MakeLabel(const std::string& text, SceneObject* parent = nullptr) {
        SceneObject& object = Object("Label", parent);
        auto& rect = object.AddComponent<RectTransform>();
        // With default anchors and pivot the position is the centre, so the rectangle runs from
        // 200 - 100 to 200 + 100 across and from 100 - 50 to 100 + 50 up.
        rect.anchoredPosition({200, 100});
        rect.sizeDelta({200, 100});
        auto& label = object.AddComponent<Label>();
        label.text(text);
        label.fontSize(10.0f);
        return label;
    }
};

TEST_F(LabelLayout, PlacesTheTextBlockByHorizontalAndVerticalAlignment) {
    Label& label = MakeLabel("abcd\nef"); // lines 40 and 20 wide, 15 tall: a block 30 tall
    struct Case {
        TextAlignment horizontal;
        VerticalAlignment vertical;
        glm::vec2 first, second; // upper-left corners
    };
    // Y grows upwards, so the second line sits 15 lower. For centre and middle, the centre is
    // (200, 100): the block top is 100 + 30 / 2 = 115, and the lines start at 200 - 40 / 2 = 180
    // and 200 - 20 / 2 = 190. Each line is aligned by its own width, not by that of the block.
    const Case cases[] = {
        {TextAlignment::Left, VerticalAlignment::Top, {100, 150}, {100, 135}},
        {TextAlignment::Center, VerticalAlignment::Middle, {180, 115}, {190, 100}},
        {TextAlignment::Right, VerticalAlignment::Bottom, {260, 80}, {280, 65}},
        {TextAlignment::Left, VerticalAlignment::Bottom, {100, 80}, {100, 65}},
        {TextAlignment::Right, VerticalAlignment::Top, {260, 150}, {280, 135}},
    };
    for (const Case& c : cases) {
        label.alignment(c.horizontal);
        label.verticalAlignment(c.vertical);
        const Label::TextLayout layout = label.Layout();
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].text, "abcd");
        EXPECT_EQ(layout.lines[1].text, "ef");
        EXPECT_EQ(layout.lines[0].topLeft, c.first)
            << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
        EXPECT_EQ(layout.lines[1].topLeft, c.second)
            << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
        EXPECT_FLOAT_EQ(layout.lines[0].width, 40.0f);
    }
}

TEST_F(LabelLayout, WrapsAtTheRectangleWidthAndSpacesLinesByLineSpacing) {
    Label& label = MakeLabel("aaaaaaaa bbbbbbbb cccccccc dddddddd eeee");
    label.alignment(TextAlignment::Left);
    label.verticalAlignment(VerticalAlignment::Top);
    EXPECT_EQ(label.Layout().lines.size(), 1u) << "no wrap: one line overflowing the rectangle";

    label.wrap(true);
    // Set after the unwrapped check above, so the same label shows both states. Two words take 17
    // glyphs, or 170; a third would need 260, which is over 200.
    label.lineSpacing(2.0f);
    const Label::TextLayout layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 3u); // 170, 170 and 40 wide in 200
    EXPECT_EQ(layout.lines[0].text, "aaaaaaaa bbbbbbbb");
    EXPECT_EQ(layout.lines[2].text, "eeee");
    EXPECT_EQ(layout.lines[1].topLeft, glm::vec2(100, 120)); // 2 x 15 below the first
    EXPECT_EQ(layout.lines[2].topLeft, glm::vec2(100, 90));
    EXPECT_EQ(label.preferredSize(), glm::vec2(400, 75)) << "unwrapped width, wrapped height 15 + 2 x 30";
}

TEST_F(LabelLayout, ScalesTheFontWithTheCanvasAndMeasuresPreferredSizeInCanvasUnits) {
    Screen::SetSize(1280, 720);
    SceneObject& root = Object("Canvas");
    root.AddComponent<Canvas>()._referenceResolution = {640, 360}; // 2 pixels a unit
    root.AddComponent<RectTransform>();
    Label& label = MakeLabel("abc", &root);
    label.verticalAlignment(VerticalAlignment::Top);
    // The font size of 10 is scaled to 20 pixels before measuring, so three glyphs are 60 wide and
    // start at 400 - 30 = 370. The preferred size is divided back by the scale: 60 x 30 pixels
    // become 30 x 15 units.
    const Label::TextLayout layout = label.Layout();
    EXPECT_FLOAT_EQ(layout.fontSize, 20.0f);
    EXPECT_FLOAT_EQ(layout.lineHeight, 30.0f);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 60.0f);
    // The rectangle spans x 200..600, y 100..300 on the screen; centred text, top aligned.
    EXPECT_EQ(layout.lines[0].topLeft, glm::vec2(370, 300));
    EXPECT_EQ(label.preferredSize(), glm::vec2(30, 15));
}

TEST_F(LabelLayout, NonsenseFontSizesAndSpacingsFromAFileStillLayOut) {
    Label& label = MakeLabel("ab\ncd");
    // Writing the fields directly skips the setters, as loaded data would. The getters must
    // therefore clean the value on reading: a size below the minimum becomes 1 and a NaN becomes
    // the default 32.
    label._fontSize = -3.0f;
    EXPECT_FLOAT_EQ(label.fontSize(), 1.0f);
    label._fontSize = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(label.fontSize(), 32.0f);
    // Spacing follows the same pattern: NaN falls back to 1, while a negative value is clamped to
    // 0.
    label._lineSpacing = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(label.lineSpacing(), 1.0f);
    label._lineSpacing = -1.0f;
    EXPECT_FLOAT_EQ(label.lineSpacing(), 0.0f);
    const Label::TextLayout layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].topLeft.y, layout.lines[1].topLeft.y) << "spacing 0 stacks the lines";
    EXPECT_FALSE(std::isnan(layout.lines[1].topLeft.x));
}

// Without a RectTransform there is no area to place text in, so Layout() has to return an empty
// result although the text is set.
TEST_F(LabelLayout, ALabelWithoutARectangleHasNoLines) {
    SceneObject& object = Object("Loose");
    auto& label = object.AddComponent<Label>();
    label.text("text");
    EXPECT_TRUE(label.Layout().lines.empty());
}

} // namespace
} // namespace Quillon::Testing
