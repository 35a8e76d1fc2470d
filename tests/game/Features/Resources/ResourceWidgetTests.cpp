/*
 * Checks the interface widgets that show banked and round resources, from loading in a scene to
 * the text or key slots on view. Widget injects a loaded widget, a test replaces a component in
 * the meta context, and DeliverEvents then lets the widget hear of the change. Nothing shows a
 * later change until DeliverEvents runs. TestLabel holds the text under test, and Slots turns the
 * key slots into a short string. The remaining tests cover badly set up widgets and the clean-up
 * of a destroyed one.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/Resources/ITextLabel.h"
#include "game/Features/Resources/KeyIndicator.h"
#include "game/Features/Resources/KeyRoundIndicator.h"
#include "game/Features/Resources/ResourceLabel.h"
#include "game/Features/Resources/RoundResourceLabel.h"
#include "game/Features/Resources/RoundResultLabel.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace Quillon {

// Stands in for the interface's text label.
class TestLabel final : public Behaviour, public ITextLabel {
public:
    const std::string& text() const override { return value; }
    void text(const std::string& newValue) override { value = newValue; }

    std::string value;
};

// Reflecting the field lets a scene give the label its starting text, which some widgets then use
// as their format.
QUILLON_REFLECT(TestLabel, field("text", &TestLabel::value))

namespace {

using Amounts = std::map<ResourceType, int>;

// Gives all three currencies a value, so that a widget finds whichever one it looks up.
Amounts Of(int coins, int keys, int gems) {
    return {{ResourceType::Coin, coins}, {ResourceType::Key, keys}, {ResourceType::Gem, gems}};
}

// Widgets load from a small scene; the container injects them as a scene's container would, and
// listeners hear of changes when the per-frame event systems run.
class ResourceWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { container.BindInstance(contexts); }

    template <class T>
    T& Widget(const std::string& path) {
        // Several tests check the text or slots right after this call, before any events, so a
        // widget has to show the current amounts once it is injected. Setup mistakes are thrown
        // from here as well.
        T& widget = world.Get<T>(path);
        container.Inject(static_cast<Behaviour&>(widget));
        return widget;
    }
    const std::string& Text(const std::string& path) { return world.Get<TestLabel>(path).value; }
    void DeliverEvents() { events.Execute(); }

    // `type` is the indicator to load, as the banked and the round version share these field
    // names. The refs are matched to the children by "id", not by their names.
    void LoadKeySlots(const std::string& type) {
        world.LoadScene("Keys", R"({"objects": [{"name": "Keys", "components": [{"type": ")" + type + R"(",
            "keysOn": [{"ref": "on0"}, {"ref": "on1"}, {"ref": "on2"}],
            "keysOff": [{"ref": "off0"}, {"ref": "off1"}, {"ref": "off2"}]}],
          "children": [{"name": "On0", "id": "on0"}, {"name": "On1", "id": "on1"}, {"name": "On2", "id": "on2"},
                       {"name": "Off0", "id": "off0"}, {"name": "Off1", "id": "off1"}, {"name": "Off2", "id": "off2"}]}]})");
    }
    // Gives one character for each slot, left to right: "+" when only the on object is active, "-"
    // when only the off object is, and "?" when both or neither are. Two keys read "++-".
    std::string Slots() {
        std::string slots;
        for (int i = 0; i < 3; ++i) {
            const bool on = world.Find("Keys/On" + std::to_string(i)).activeSelf();
            const bool off = world.Find("Keys/Off" + std::to_string(i)).activeSelf();
            slots += on && !off ? "+" : !on && off ? "-" : "?";
        }
        return slots;
    }

    // Before the world: widgets destroyed with it still reach their listener entities.
    Contexts contexts;
    // Members are destroyed in reverse order, so the world goes before the contexts declared above
    // it.
    Testing::SceneTestWorld world;
    DiContainer container;
    MetaEventSystems events{contexts};
};

// The plain label has the same starting text as the rich one, but without richText it is
// overwritten with the number alone. In "x{0}/{0}" both placeholders are filled.
TEST_F(ResourceWidgetTest, AResourceLabelFillsItsFormatWithRichTextAndShowsTheBareNumberWithout) {
    world.LoadScene("Labels", R"({"objects": [
        {"name": "Rich", "components": [{"type": "TestLabel", "text": "{0} coins"},
                                        {"type": "ResourceLabel", "resourceType": "Coin", "richText": true}]},
        {"name": "Plain", "components": [{"type": "TestLabel", "text": "{0} coins"},
                                         {"type": "ResourceLabel", "resourceType": "Coin"}]},
        {"name": "Gems", "components": [{"type": "TestLabel", "text": "x{0}/{0}"},
                                        {"type": "ResourceLabel", "resourceType": "Gem", "richText": true}]}]})");
    contexts.meta->ReplaceStoredResources(Of(12, 0, 3));
    Widget<ResourceLabel>("Rich");
    Widget<ResourceLabel>("Plain");
    Widget<ResourceLabel>("Gems");
    EXPECT_EQ(Text("Rich"), "12 coins");
    EXPECT_EQ(Text("Plain"), "12");
    EXPECT_EQ(Text("Gems"), "x3/3");

    // By now the labels read "12 coins" and "x3/3", with no placeholder left. The second update
    // works only if the widget kept its original format.
    contexts.meta->ReplaceStoredResources(Of(-15, 0, 4));
    DeliverEvents();
    EXPECT_EQ(Text("Rich"), "-15 coins");
    EXPECT_EQ(Text("Plain"), "-15");
    EXPECT_EQ(Text("Gems"), "x4/4");
}

// With no banked amounts yet the raw "{0}!" stays, and it must still serve as the format when the
// first amounts arrive.
TEST_F(ResourceWidgetTest, AResourceLabelKeepsItsTextUntilThereAreBankedAmounts) {
    world.LoadScene("Labels",
                    R"({"objects": [{"name": "Coins", "components": [{"type": "TestLabel", "text": "{0}!"},
        {"type": "ResourceLabel", "resourceType": "Coin", "richText": true}]}]})");
    Widget<ResourceLabel>("Coins");
    EXPECT_EQ(Text("Coins"), "{0}!");
    contexts.meta->ReplaceStoredResources(Of(5, 0, 0));
    DeliverEvents();
    EXPECT_EQ(Text("Coins"), "5!");
}

TEST_F(ResourceWidgetTest, ARoundResourceLabelShowsTheBankedAmountPlusTheRoundsPickups) {
    world.LoadScene("Labels", R"({"objects": [{"name": "Coins", "components": [{"type": "TestLabel"},
        {"type": "RoundResourceLabel", "resourceType": "Coin"}]}]})");
    contexts.meta->ReplaceStoredResources(Of(10, 0, 0));
    Widget<RoundResourceLabel>("Coins");
    // No round exists yet, so the banked amount stands alone. Once there is one, the label shows
    // 10 + 3 = 13.
    EXPECT_EQ(Text("Coins"), "10");
    contexts.meta->ReplaceRoundResources(Of(3, 1, 0));
    DeliverEvents();
    EXPECT_EQ(Text("Coins"), "13");
}

TEST_F(ResourceWidgetTest, RunningTotalsPastTheIntLimitShowTheLimitAsBankingWould) {
    constexpr int max = std::numeric_limits<int>::max();
    world.LoadScene("Labels", R"({"objects": [{"name": "Coins", "components": [{"type": "TestLabel"},
        {"type": "RoundResourceLabel", "resourceType": "Coin"}]}]})");
    // Loads a second scene, yet "Coins" from the first is still found below.
    LoadKeySlots("KeyRoundIndicator");
    contexts.meta->ReplaceStoredResources(Of(max, max, 0));
    contexts.meta->ReplaceRoundResources(Of(3, 1, 0));
    Widget<RoundResourceLabel>("Coins");
    Widget<KeyRoundIndicator>("Keys");
    EXPECT_EQ(Text("Coins"), "2147483647");
    // A wrapped sum of max + 1 keys would be negative and light no slot, so three lit slots show
    // that it stopped at the limit.
    EXPECT_EQ(Slots(), "+++");
}

// The result labels write on entering GameOver, replacing the designer's text with the round
// amount followed by the icon. They show the round alone, without the banked amount.
TEST_F(ResourceWidgetTest, TheRoundResultLabelsShowTheRoundAmountWithTheIconOnEnteringGameOver) {
    world.LoadScene("Result", R"({"objects": [
        {"name": "Coins", "components": [{"type": "TestLabel", "text": "designer"},
                                         {"type": "RoundCoinsLabel", "iconToApped": "<sprite name=coin>"}]},
        {"name": "Gems", "components": [{"type": "TestLabel", "text": "designer"},
                                        {"type": "RoundGemsLabel", "iconToApped": "<sprite name=gem>"}]}]})");
    Widget<RoundCoinsLabel>("Coins");
    Widget<RoundGemsLabel>("Gems");

    contexts.meta->ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    DeliverEvents();
    // A missing round reads as 0 instead of leaving the designer's text in place.
    EXPECT_EQ(Text("Coins"), "0<sprite name=coin>") << "no round yet";

    contexts.meta->ReplaceRoundResources(Of(30, 1, 2));
    // The round now holds 30 coins, but a change to Gameplay must not refresh the label. The first
    // argument is the new state and the second the previous one.
    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::GameOver);
    DeliverEvents();
    EXPECT_EQ(Text("Coins"), "0<sprite name=coin>") << "other states leave the text alone";

    contexts.meta->ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    DeliverEvents();
    EXPECT_EQ(Text("Coins"), "30<sprite name=coin>");
    EXPECT_EQ(Text("Gems"), "2<sprite name=gem>");
}

TEST_F(ResourceWidgetTest, AKeyIndicatorShowsOneSlotPerBankedKey) {
    LoadKeySlots("KeyIndicator");
    contexts.meta->ReplaceStoredResources(Of(0, 5, 0));
    Widget<KeyIndicator>("Keys");
    // Five keys light all three slots and no more is asked of the lists.
    EXPECT_EQ(Slots(), "+++") << "more keys than slots";
    struct Case {
        int keys;
        const char* slots;
    };
    // The counts go up and then below zero, so slots have to be switched off as well as on. A
    // negative count lights none.
    for (auto [keys, slots] :
         {Case{0, "---"}, Case{1, "+--"}, Case{2, "++-"}, Case{3, "+++"}, Case{-1, "---"}}) {
        contexts.meta->ReplaceStoredResources(Of(0, keys, 0));
        DeliverEvents();
        EXPECT_EQ(Slots(), slots) << keys << " keys";
    }
}

// The slots show the sum, 1 banked + 1 from the round = 2. Before either component exists the
// count is 0, and the off objects show.
TEST_F(ResourceWidgetTest, AKeyRoundIndicatorCountsBankedAndRoundKeys) {
    LoadKeySlots("KeyRoundIndicator");
    Widget<KeyRoundIndicator>("Keys");
    EXPECT_EQ(Slots(), "---") << "neither banked nor round keys yet";
    contexts.meta->ReplaceStoredResources(Of(0, 1, 0));
    contexts.meta->ReplaceRoundResources(Of(0, 1, 0));
    DeliverEvents();
    EXPECT_EQ(Slots(), "++-");
}

// Each slot needs an on and an off object at the same index, so lists of 2 and 1 cannot be paired.
// The error names the object, the widget type and both lengths.
TEST_F(ResourceWidgetTest, KeySlotListsOfDifferentLengthsAreReportedWithTheWidget) {
    world.LoadScene("Keys", R"({"objects": [{"name": "Keys", "components": [{"type": "KeyIndicator",
        "keysOn": [{"ref": "a"}, {"ref": "b"}], "keysOff": [{"ref": "c"}]}],
        "children": [{"name": "A", "id": "a"}, {"name": "B", "id": "b"}, {"name": "C", "id": "c"}]}]})");
    try {
        Widget<KeyIndicator>("Keys");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Keys (KeyIndicator): fields \"keysOn\" and \"keysOff\" differ in length (2 and 1)");
    }
}

// Both lists have one entry, so the length check passes and the empty reference itself is what
// gets reported, with its index.
TEST_F(ResourceWidgetTest, AnUnsetKeySlotIsReportedWithTheWidgetAndTheField) {
    world.EmptyScene();
    SceneObject& keys = SceneObject::Create("Keys");
    SceneObject& on = SceneObject::Create("On", &keys.transform());
    KeyIndicator& indicator = keys.AddComponent<KeyIndicator>();
    indicator.keysOn = {Ref<SceneObject>(on)};
    indicator.keysOff = {Ref<SceneObject>()};
    try {
        container.Inject(static_cast<Behaviour&>(indicator));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Keys (KeyIndicator): field \"keysOff[0]\" is not set");
    }
}

TEST_F(ResourceWidgetTest, ALabelWidgetWithoutALabelIsReportedByName) {
    world.LoadScene("Labels",
                    R"({"objects": [{"name": "Coins", "components": [{"type": "ResourceLabel"}]}]})");
    // The inner handler checks the message and the outer macro checks that something was thrown at
    // all. If nothing is thrown, the handler is skipped and the macro fails the test.
    EXPECT_THROW(
        {
            try {
                Widget<ResourceLabel>("Coins");
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Coins (ResourceLabel): needs a text label on the same object");
                // Rethrown so that EXPECT_THROW still sees the exception.
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(ResourceWidgetTest, ADestroyedWidgetTakesItsListenerEntityWithIt) {
    world.LoadScene("Labels", R"({"objects": [{"name": "Coins", "components": [{"type": "TestLabel"},
        {"type": "ResourceLabel", "resourceType": "Coin"}]}]})");
    Widget<ResourceLabel>("Coins");
    // Counted after injection, so it includes the entity through which the label listens.
    const int before = contexts.meta->count();
    world.scenes().Destroy(world.Find("Coins"));
    // The frame lets the destruction take effect before the entities are counted again.
    world.RunFrame();
    EXPECT_EQ(contexts.meta->count(), before - 1);
    contexts.meta->ReplaceStoredResources(Of(1, 0, 0));
    DeliverEvents(); // would reach the destroyed label
}

} // namespace
} // namespace Quillon
