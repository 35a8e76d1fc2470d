/*
 * Checks how a button turns a tap or a submit into calls, and how it tints its image. The doors
 * append to one shared log, so a test can compare the order in which named methods and code
 * listeners ran. Each test builds its objects, runs a frame, and only then sends input.
 */
#include "UiTestSupport.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon::Testing {

// Designer-callable behaviours: a door with registered methods and a door that inherits them.
class ActionDoor : public Behaviour {
public:
    void Open() { log.push_back(sceneObject().name() + " Open"); }
    void Close() { log.push_back(sceneObject().name() + " Close"); }
    static inline std::vector<std::string> log;
};
// Adds no methods, and its registration names only the base, so a call by name works on it only if
// the lookup continues into base types.
class ActionFancyDoor final : public ActionDoor {};

QUILLON_REFLECT(ActionDoor, method("Open", &ActionDoor::Open), method("Close", &ActionDoor::Close))
QUILLON_REFLECT(ActionFancyDoor, base<ActionDoor>())

namespace {

class Buttons : public UiWorld {
protected:
    // The log is static and would otherwise carry entries from one test to the next.
    Buttons() { ActionDoor::log.clear(); }

    // A 100 x 40 button centred at (200, 100), its image coloured `color`.
    Button& MakeButton(glm::vec4 color = glm::vec4(1.0f), SceneObject* parent = nullptr) {
        // Covers x 150 to 250 and y 80 to 120, so a tap at (200, 100) hits and one at (400, 400)
        // misses.
        SceneObject& object = Panel("Button", {200, 100}, {100, 40}, parent);
        object.GetComponent<Image>()->color(color);
        return object.AddComponent<Button>();
    }
};

TEST_F(Buttons, AClickRunsTheDesignersCallsThenTheCodeListenersInOrder) {
    ActionDoor& door = Object("Door").AddComponent<ActionDoor>();
    ActionFancyDoor& fancy = Object("Fancy").AddComponent<ActionFancyDoor>();
    Button& button = MakeButton();
    button.onClick().calls = {{Ref<Behaviour>(&door), "Open"}, {Ref<Behaviour>(&fancy), "Close"}};
    button.onClick().AddListener([] { ActionDoor::log.push_back("listener"); });
    Frame();
    Tap({200, 100});
    EXPECT_EQ(ActionDoor::log, (std::vector<std::string>{"Door Open", "Fancy Close", "listener"}));
    Tap({400, 400}); // off the button
    EXPECT_EQ(ActionDoor::log.size(), 3u);
}

TEST_F(Buttons, AGroupThatIsNotInteractableBlocksTheClickAndTheSubmit) {
    SceneObject& panel = Object("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& button = MakeButton(glm::vec4(1.0f), &panel);
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    Frame();
    group.interactable(false);
    Tap({200, 100});
    // Submit goes to the object without a pointer position, so the group has to block it
    // separately from the tap.
    PointerEvents::Submit(button.sceneObject());
    EXPECT_EQ(clicks, 0);
    group.interactable(true);
    Tap({200, 100});
    EXPECT_TRUE(PointerEvents::Submit(button.sceneObject()));
    // One tap and one submit; the blocked attempts are not made up later.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AnUnknownMethodLogsOnceAndTheRestOfTheListStillRuns) {
    LogCapture log;
    ActionDoor& door = Object("Door").AddComponent<ActionDoor>();
    Button& button = MakeButton();
    button.onClick().calls = {{Ref<Behaviour>(&door), "Slam"}, {Ref<Behaviour>(&door), "Open"}};
    Frame();
    // Both taps meet the unknown name, but only the first logs it. The call after it must run each
    // time.
    Tap({200, 100});
    Tap({200, 100});
    EXPECT_EQ(ActionDoor::log, (std::vector<std::string>{"Door Open", "Door Open"}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Contains("has no method \"Slam\""));
    EXPECT_FALSE(ActionList::Resolves(button.onClick().calls[0]));
    EXPECT_TRUE(ActionList::Resolves(button.onClick().calls[1]));
}

TEST_F(Buttons, TheImageIsTintedPressedWhileThePointerIsDownAndDisabledWhileNotInteractable) {
    const glm::vec4 base{0.5f, 1.0f, 1.0f, 1.0f};
    Button& button = MakeButton(base);
    button._pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    button._disabledColor = {1.0f, 1.0f, 1.0f, 0.5f};
    Image& image = *button.GetComponent<Image>();
    Frame();
    EXPECT_EQ(image.color(), base);

    Input::FeedPointerDown({200, 100});
    Frame();
    EXPECT_TRUE(button.pressed());
    // The tint multiplies each channel of the image's own colour: 0.5 * 0.5 = 0.25, 1 * 0.5 = 0.5,
    // and alpha stays 1.
    EXPECT_EQ(image.color(), glm::vec4(0.25f, 0.5f, 0.5f, 1.0f));
    Input::FeedPointerUp({500, 500}); // released elsewhere: no click, no longer pressed
    Frame();
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(image.color(), base);

    button.interactable(false);
    // The button's own setter tints at once, without a frame: only alpha changes, 1 * 0.5.
    EXPECT_EQ(image.color(), glm::vec4(0.5f, 1.0f, 1.0f, 0.5f));
    button.interactable(true);
    EXPECT_EQ(image.color(), base);

    // A colour code sets becomes the colour tinted.
    image.color({0.0f, 1.0f, 0.0f, 1.0f});
    button.sceneObject().AddComponent<CanvasGroup>().interactable(false);
    // The new green is the base now, not the product of an earlier tint, so only its alpha is
    // halved.
    Frame();
    EXPECT_EQ(image.color(), glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));

    button.enabled(false);
    EXPECT_EQ(image.color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)) << "a disabled button gives the colour back";
}

} // namespace
} // namespace Quillon::Testing
