/*
 * Checks how anchors, pivot, position offset and size combine into a rectangle in screen pixels. A
 * rectangle is resolved against its parent, or against the screen when it has none, and a canvas
 * above it multiplies its units by a scale factor. The tests set these properties and read the
 * result back at once, without a frame, so changes to a parent or the screen size must be visible
 * on the next read.
 */
#include "UiTestSupport.h"

namespace Quillon::Testing {
namespace {

using RectTransforms = UiWorld;

TEST_F(RectTransforms, WithDefaultAnchorsAndNoCanvasPositionAndSizeAreScreenPixels) {
    auto& rect = Object("A").AddComponent<RectTransform>();
    rect.anchoredPosition({200, 100});
    rect.sizeDelta({40, 20});
    EXPECT_EQ(rect.position(), glm::vec2(200, 100));
    EXPECT_EQ(rect.size(), glm::vec2(40, 20));
    // The edges belong to the rectangle: it covers x 180..220 and y 90..110, so this corner is
    // inside and one pixel further right is outside.
    EXPECT_TRUE(rect.Contains({220, 110}));
    EXPECT_FALSE(rect.Contains({221, 100}));

    // These setters take the final centre and size in screen pixels, so they must work back to the
    // anchored values.
    rect.position({640, 360});
    EXPECT_EQ(rect.position(), glm::vec2(640, 360));
    rect.size({10, 10});
    EXPECT_EQ(rect.size(), glm::vec2(10, 10));
    EXPECT_EQ(rect.position(), glm::vec2(640, 360)) << "resizing keeps the centre";
}

TEST_F(RectTransforms, LayOutInTheirParentAfterTheCanvasScaling) {
    Screen::SetSize(1280, 720);
    SceneObject& root = Object("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas._referenceResolution = {640, 360}; // every canvas unit is 2 pixels
    root.AddComponent<RectTransform>();

    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec2 centre, size;
    };
    // An edge comes from the anchor plus the offset times 2. For the top-right case the pivot
    // corner is at 1280 - 20 = 1260 and 720 - 20 = 700, and a size of 100 x 50 puts the centre at
    // (1210, 675). With stretched anchors the size is added to the anchor span: 1280 - 2 x 20 =
    // 1240.
    const Case cases[] = {
        {"stretched over the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {640, 360}, {1280, 720}},
        {"anchored top right, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 25},
         {1210, 675},
         {100, 50}},
        {"centred and moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, 0},
         {10, 10},
         {680, 360},
         {20, 20}},
        {"stretched with a margin", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 30}, {640, 40}, {1240, 60}},
    };
    for (const Case& c : cases) {
        SceneObject& object = Object(c.what, &root);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin(c.anchorMin);
        rect.anchorMax(c.anchorMax);
        rect.pivot(c.pivot);
        rect.anchoredPosition(c.anchoredPosition);
        rect.sizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.position(), c.centre) << c.what;
        EXPECT_EQ(rect.size(), c.size) << c.what;
    }
}

TEST_F(RectTransforms, AChildFollowsItsParentAndTheScreenSize) {
    Screen::SetSize(1000, 500);
    SceneObject& panel = Object("Panel");
    auto& parent = panel.AddComponent<RectTransform>();
    parent.anchoredPosition({300, 200});
    parent.sizeDelta({200, 100});
    auto& child = Object("Child", &panel).AddComponent<RectTransform>();
    child.StretchToParent();
    EXPECT_EQ(child.position(), glm::vec2(300, 200));
    EXPECT_EQ(child.size(), glm::vec2(200, 100));

    SceneObject& corner = Object("Corner");
    auto& cornerRect = corner.AddComponent<RectTransform>();
    // Both anchors on the upper-right corner pin the centre to it. Having no parent, the rectangle
    // measures against the screen and moves when the screen is resized.
    cornerRect.anchorMin({1, 1});
    cornerRect.anchorMax({1, 1});
    cornerRect.sizeDelta({10, 10});
    EXPECT_EQ(cornerRect.position(), glm::vec2(1000, 500));
    Screen::SetSize(800, 600);
    EXPECT_EQ(cornerRect.position(), glm::vec2(800, 600));
}

TEST_F(RectTransforms, ACanvasMatchesWidthOrHeightOrBetween) {
    Screen::SetSize(2000, 500);
    auto& canvas = Object("Canvas").AddComponent<Canvas>();
    canvas._referenceResolution = {1000, 1000};
    canvas._matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    canvas._matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    // The width ratio is 2 and the height ratio 0.5. Halfway gives their geometric mean, sqrt(2 x
    // 0.5) = 1, where a plain average would give 1.25.
    canvas._matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    // A reference size of zero would mean dividing by zero, so the scale falls back to 1.
    canvas._referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
}

} // namespace
} // namespace Quillon::Testing
