/*
 * Runs a whole application for two frames to show that layout comes before pointer hit-testing
 * within a frame. A layout group gives a button its size, and a press and a release are fed to the
 * input between frames. The click count then tells whether the press found the button.
 */
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(TheFrame, LaysTheInterfaceOutBeforeThePointerHitsIt) {
    ApplicationSettings settings;
    Application application(settings);
    application.scenes().LoadSceneFromString("Test", R"({"objects": []})");
    SceneObject& group = application.scenes().CreateObject("Group");
    auto& groupRect = group.AddComponent<RectTransform>();
    groupRect.anchoredPosition({200, 200});
    groupRect.sizeDelta({100, 100});
    auto& column = group.AddComponent<VerticalLayoutGroup>();
    // With both flags set the group dictates its child's size, so the button grows from 0 x 0 to
    // the group's 100 x 100.
    column._childControlWidth = true;
    column._childControlHeight = true;
    // Until laid out, the button is an empty rectangle at the screen's corner.
    SceneObject& object = application.scenes().CreateObject("Button");
    object.transform().SetParent(&group.transform(), false);
    object.AddComponent<RectTransform>().sizeDelta({0, 0});
    object.AddComponent<Image>();
    int clicks = 0;
    object.AddComponent<Button>().onClick().AddListener([&] { ++clicks; });

    // Fed before any frame has run, while the button still has no area. Only if the first frame
    // lays out before it hit-tests does the press land; otherwise clicks stays 0. The release in
    // the second frame completes the click.
    Input::FeedPointerDown({200, 200});
    application.RunFrame();
    Input::FeedPointerUp({200, 200});
    application.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.GetComponent<RectTransform>()->size(), glm::vec2(100, 100));
}

} // namespace
} // namespace Quillon
