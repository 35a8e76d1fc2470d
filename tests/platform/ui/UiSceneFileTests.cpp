/*
 * Loads interface components from scene text and checks that their fields, references and
 * resulting layout come out as written. The first test reads the loaded components directly, then
 * runs one frame so that the button tint and the fitted size can be checked. The second expects a
 * bad enum name to stop the load with an error that names the file and the field.
 */
#include "UiTestSupport.h"

#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"

namespace Quillon::Testing {
namespace {

using UiSceneFiles = UiWorld;

// The slider refers to its handle by id although that object appears later in the text, as a child
// of the slider's own object, so the link cannot be made in a single pass from top to bottom.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Row", "components": [
     {"type": "RectTransform", "position": [400, 300], "size": [10, 10]},
     {"type": "HorizontalLayoutGroup", "padding": [4, 6, 8, 2], "spacing": 3, "childAlignment": 4,
      "childControlWidth": true, "childControlHeight": true,
      "childForceExpandWidth": false, "childForceExpandHeight": false},
     {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "MinSize"}],
   "children": [
     {"name": "Caption", "components": [
        {"type": "RectTransform"},
        {"type": "Label", "text": "Play", "fontSize": 20, "wrap": false, "lineSpacing": 1.5,
         "verticalAlignment": "Top"}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "size": [100, 20]},
        {"type": "Image"},
        {"type": "Slider", "maxValue": 4, "wholeNumbers": true,
         "handleRect": {"ref": "handle", "component": "RectTransform"}},
        {"type": "Button", "normalColor": [1, 0.5, 0.5, 1], "pressedColor": [0.2, 0.2, 0.2, 1],
         "disabledColor": [0, 0, 0, 0.25]}],
      "children": [{"name": "Handle", "id": "handle", "components": [{"type": "RectTransform"}]}]}]}
]})";

TEST_F(UiSceneFiles, LayoutSliderAndButtonFieldsLoadFromAScene) {
    loop.scenes().LoadSceneFromString("Menu", kMenu, "Menu.json");
    // The fixture has already set up an empty scene, so the one just loaded is taken from the end
    // of the list.
    Scene& scene = loop.scenes().GetSceneAt(loop.scenes().sceneCount() - 1);
    auto& row = *scene.Find("Row")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row._padding, glm::vec4(4, 6, 8, 2));
    EXPECT_EQ(row.childAlignment(), 4);
    EXPECT_TRUE(row._childControlWidth);
    auto& fitter = *scene.Find("Row")->GetComponent<ContentSizeFitter>();
    EXPECT_EQ(fitter._horizontalFit, FitMode::PreferredSize);
    EXPECT_EQ(fitter._verticalFit, FitMode::MinSize);
    auto& label = *scene.Find("Row/Caption")->GetComponent<Label>();
    EXPECT_EQ(label.verticalAlignment(), VerticalAlignment::Top);
    EXPECT_FLOAT_EQ(label.lineSpacing(), 1.5f);
    auto& slider = *scene.Find("Row/Volume")->GetComponent<Slider>();
    EXPECT_TRUE(slider.wholeNumbers());
    EXPECT_EQ(slider._handleRect.get(), scene.Find("Row/Volume/Handle")->GetComponent<RectTransform>());
    auto& button = *scene.Find("Row/Volume")->GetComponent<Button>();
    EXPECT_EQ(button._disabledColor, glm::vec4(0, 0, 0, 0.25f));
    // The checks above read loaded fields; the tint and the size below are results of a frame.
    Frame();
    // The scene gives the image no colour of its own, so the expected value is the button's
    // normalColor.
    EXPECT_EQ(scene.Find("Row/Volume")->GetComponent<Image>()->color(), glm::vec4(1, 0.5f, 0.5f, 1));
    // Width: 4 + caption + 3 + 0 (a slider has no preferred width) + 6; height: the minimum, padding only.
    const float caption = label.preferredSize().x;
    // The fixed part of the width is 4 + 3 + 6 = 13, and the height is the last two padding
    // values, 8 + 2 = 10.
    EXPECT_EQ(scene.Find("Row")->GetComponent<RectTransform>()->size(), glm::vec2(13 + caption, 10));
}

TEST_F(UiSceneFiles, AnUnknownFitModeFailsTheLoadNamingTheField) {
    const std::string json = R"({"objects": [{"name": "Box", "components": [
        {"type": "RectTransform"}, {"type": "ContentSizeFitter", "horizontalFit": "Huge"}]}]})";
    try {
        loop.scenes().LoadSceneFromString("Bad", json, "Bad.json");
        // Reached when the load returned normally. An exception of another type would pass the
        // catch below and fail the test through GoogleTest.
        ADD_FAILURE() << "an unknown fit mode was accepted";
    } catch (const SceneLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("horizontalFit"), std::string::npos) << message;
    }
}

} // namespace
} // namespace Quillon::Testing
