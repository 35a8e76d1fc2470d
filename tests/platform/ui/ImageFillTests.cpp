/*
 * Checks how much of an image shows for a given fill amount. A test sets the type, method, origin
 * and amount, then asks VisibleRect for the corners of the visible part. VisibleRect returns false
 * when there is nothing to show, and the corners are compared only after it has returned true.
 */
#include "UiTestSupport.h"

#include <limits>

namespace Quillon::Testing {
namespace {

using ImageFill = UiWorld;

TEST_F(ImageFill, AmountsClampToZeroToOneAndNotANumberIsEmpty) {
    Image& image = *Panel("Bar", {100, 100}, {200, 20}).GetComponent<Image>();
    struct Case {
        float given, read;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Not-a-number compares false with everything, so an ordinary clamp could let it through. The
    // table demands 0 for it.
    const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f},
                          {nan, 0.0f},    {inf, 1.0f},   {-inf, 0.0f}};
    for (const Case& c : cases) {
        image.fillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.read) << "set " << c.given;
        // A value a scene file stored directly reads the same.
        image._fillAmount = c.given;
        // The field was written without the setter, so the getter has to limit the value too.
        EXPECT_EQ(image.fillAmount(), c.read) << "stored " << c.given;
    }
}

TEST_F(ImageFill, TheVisibleRectangleIsTheFilledShareFromTheOriginSide) {
    Image& image = *Panel("Bar", {200, 100}, {200, 40}).GetComponent<Image>(); // x 100..300, y 80..120
    // An origin of 0 means left or bottom, 1 means right or top.
    struct Case {
        const char* what;
        ImageType type;
        FillMethod method;
        int origin;
        float amount;
        glm::vec2 min, max;
    };
    // A quarter of the 200 width is 50, giving x 100 to 150 or 250 to 300. Half of the 40 height
    // is 20. The simple image ignores its vertical method and origin.
    const Case cases[] = {
        {"horizontal from the left",
         ImageType::Filled,
         FillMethod::Horizontal,
         0,
         0.25f,
         {100, 80},
         {150, 120}},
        {"horizontal from the right",
         ImageType::Filled,
         FillMethod::Horizontal,
         1,
         0.25f,
         {250, 80},
         {300, 120}},
        {"vertical from the bottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, {100, 80}, {300, 100}},
        {"vertical from the top", ImageType::Filled, FillMethod::Vertical, 1, 0.5f, {100, 100}, {300, 120}},
        {"radial leaves the cut to the painter",
         ImageType::Filled,
         FillMethod::Radial360,
         0,
         0.5f,
         {100, 80},
         {300, 120}},
        {"a simple bar below 1 cuts from the left",
         ImageType::Simple,
         FillMethod::Vertical,
         1,
         0.5f,
         {100, 80},
         {200, 120}},
        {"full shows everything", ImageType::Sliced, FillMethod::Horizontal, 0, 1.0f, {100, 80}, {300, 120}},
    };
    for (const Case& c : cases) {
        // One image serves all cases, so every setting is written each time and none is left from
        // the case before.
        image._type = c.type;
        image._fillMethod = c.method;
        image._fillOrigin = c.origin;
        image.fillAmount(c.amount);
        glm::vec2 min;
        glm::vec2 max;
        ASSERT_TRUE(image.VisibleRect(min, max)) << c.what;
        EXPECT_EQ(min, c.min) << c.what;
        EXPECT_EQ(max, c.max) << c.what;
    }
}

TEST_F(ImageFill, NothingShowsAtZeroOrWithoutARectangleAndANegativeSizeIsTheSameBox) {
    // The same box as with a size of (200, 40): x 100 to 300, y 80 to 120. Half of it, from the
    // left, ends at x 200.
    SceneObject& bar = Panel("Bar", {200, 100}, {-200, -40});
    Image& image = *bar.GetComponent<Image>();
    image._type = ImageType::Filled;
    glm::vec2 min;
    glm::vec2 max;
    image.fillAmount(0.5f);
    ASSERT_TRUE(image.VisibleRect(min, max));
    EXPECT_EQ(min, glm::vec2(100, 80));
    EXPECT_EQ(max, glm::vec2(200, 120));
    // Reads as 0, so there is no visible part and the call returns false.
    image.fillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(image.VisibleRect(min, max));

    // Has an image but was given no rectangle, so there is no area to fill.
    Image& loose = Object("Loose").AddComponent<Image>();
    EXPECT_FALSE(loose.VisibleRect(min, max));
}

} // namespace
} // namespace Quillon::Testing
