/*
 * Checks that a tween described in scene text moves the interface property it names. A case pairs
 * a property name with the components the object carries and a function that reads the value back.
 * The scene text is put together from that pair, loaded into a fresh loop and run for one frame,
 * and then the tween manager is advanced by hand.
 */
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

TEST(TweenAnimationUiProperties, DesignerTweensReachTheInterfaceProperties) {
    struct Case {
        const char* property;
        const char* components; // what the animated object carries besides the tween
        std::function<float(SceneObject&)> read;
    };
    // Alpha appears twice because its target depends on the object: with a CanvasGroup present the
    // value is read from the group, without one from the image's colour.
    const Case cases[] = {
        {"AnchoredPosition", R"({"type": "RectTransform"})",
         [](SceneObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition().y; }},
        {"SizeDelta", R"({"type": "RectTransform"})",
         [](SceneObject& o) { return o.GetComponent<RectTransform>()->sizeDelta().y; }},
        {"Alpha", R"({"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"})",
         [](SceneObject& o) { return o.GetComponent<CanvasGroup>()->alpha(); }},
        {"Alpha", R"({"type": "RectTransform"}, {"type": "Image"})",
         [](SceneObject& o) { return o.GetComponent<Image>()->color().a; }},
        {"Color", R"({"type": "RectTransform"}, {"type": "Image"})",
         [](SceneObject& o) { return o.GetComponent<Image>()->color().y; }},
        {"FillAmount", R"({"type": "RectTransform"}, {"type": "Image"})",
         [](SceneObject& o) { return o.GetComponent<Image>()->fillAmount(); }},
    };
    for (const Case& c : cases) {
        SceneLoop world;
        // Every property reads the component it animates from the same x/y pair: 0 to 1 in y (and x).
        world.LoadScene("Level", std::string(R"({"objects": [{"name": "Item", "components": [)") +
                                     c.components + R"(, {"type": "TweenAnimation", "property": ")" +
                                     c.property +
                                     R"(", "from": [0, 0, 0, 0], "to": [1, 1, 1, 1], "duration": 1,
                                     "ease": "Linear"}]}]})");
        // The expected value counts just the four manual updates below, so this frame must add no
        // tween time of its own.
        world.RunFrame();
        // Four linear steps of 0.1 over a duration of 1 cover 0.4 of the way from 0 to 1.
        for (int i = 0; i < 4; ++i) {
            Tween::manager().Update(0.1f, 0.1f);
        }
        EXPECT_NEAR(c.read(world.Find("Item")), 0.4f, 1e-4f) << c.property << " with " << c.components;
        EXPECT_TRUE(world.log().errors().empty()) << c.property;
    }
}

} // namespace
