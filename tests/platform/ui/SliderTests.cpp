/*
 * Checks that a slider turns pointer input into a value, moves its visuals to match and reports
 * changes. The fixture builds a slider with fill and handle and collects the reported values in
 * `heard`. Each test feeds input, runs a frame to have it handled, then reads the value.
 */
#include "UiTestSupport.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace Quillon::Testing {
namespace {

class SliderDrag : public UiWorld {
protected:
    // A slider over x 100..300 (y 90..110) from 0 to 10, with a fill and a handle inside.
    SliderDrag() : root(Panel("Slider", {200, 100}, {200, 20})) {
        slider = &root.AddComponent<Slider>();
        slider->_maxValue = 10.0f;
        fill = &Object("Fill", &root).AddComponent<RectTransform>();
        handle = &Object("Handle", &root).AddComponent<RectTransform>();
        slider->_fillRect = Ref<RectTransform>(fill);
        slider->_handleRect = Ref<RectTransform>(handle);
        slider->AddValueChanged([this](float value) { heard.push_back(value); });
        // Runs one frame before the test body, so input is fed to a slider that has already been
        // through the loop.
        Frame();
    }

    SceneObject& root;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderDrag, PressingAndDraggingSetTheValueFromThePointerAndTheVisualsFollow) {
    Input::FeedPointerDown({150, 100});
    Frame();
    // The value is the share of the width times the range: (150 - 100) / 200 x 10 = 2.5.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Input::FeedPointerMove({250, 140}); // off the slider vertically still drags
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_EQ(fill->anchorMax(), glm::vec2(0.75f, 1.0f));
    // Both handle anchors share the same x, so the handle sits at a point along the slider instead
    // of stretching.
    EXPECT_EQ(handle->anchorMin(), glm::vec2(0.75f, 0.0f));
    EXPECT_EQ(handle->anchorMax(), glm::vec2(0.75f, 1.0f));
    Input::FeedPointerMove({900, 100}); // past the end clamps
    Input::FeedPointerUp({900, 100});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The final move and release fall in one frame and are heard as a single change.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

TEST_F(SliderDrag, WholeNumbersRoundTheDraggedValue) {
    slider->wholeNumbers(true);
    Input::FeedPointerDown({163, 100}); // 3.15
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    Input::FeedPointerMove({172, 100}); // 3.6
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    // No whole number lies between 0.5 and 0.7, so rounding 0.6 to 1 would leave the range.
    slider->_minValue = 0.5f;
    slider->_maxValue = 0.7f;
    slider->value(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "a range without a whole number keeps its low end";
}

TEST_F(SliderDrag, NothingMovesWhileTheSliderOrAGroupAboveIsNotInteractable) {
    slider->interactable(false);
    Input::FeedPointerDown({250, 100});
    Frame();
    Input::FeedPointerUp({250, 100});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->interactable(true);
    // The slider itself is interactable again here, so the group on its object is what stops the
    // input.
    root.AddComponent<CanvasGroup>().interactable(false);
    Input::FeedPointerDown({250, 100});
    Input::FeedPointerMove({280, 100});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Quillon::Testing
