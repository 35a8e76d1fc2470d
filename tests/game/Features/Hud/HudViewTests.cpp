/*
 * Checks the heads-up display views against the meta context: the progress bar, the round's coin
 * label and the panel shown by game state. A test loads a scene, injects the view from the
 * container, replaces a component in the meta context and runs the event systems, after which the
 * view's Image, Label or active flag is read. Replacing a component alone is not enough, since
 * listeners hear of it when the event systems execute. Most scenes are small JSON strings, while
 * the last test uses the Hud object of the real core scene.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/FlowScreens/LevelProgressView.h"
#include "game/Features/GameState/EnableOnGameState.h"
#include "game/Features/Hud/RoundCoinsHudLabel.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/SceneTestWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <string>

namespace Quillon {
namespace {

using Amounts = std::map<ResourceType, int>;

// The fill starts at 0.5 so that a later 0 can only have been written by the view. The view finds
// its image through the id "bar", which is its own object.
constexpr const char* kBarScene = R"({"objects": [
    {"name": "Bar", "id": "bar", "components": [{"type": "Image", "fillAmount": 0.5},
        {"type": "LevelProgressView", "fill": {"ref": "bar", "component": "Image"}}]}]})";
// The text "designer" is there to be overwritten; with the prefix "x" and no round the label must
// read "x0".
constexpr const char* kCoinsScene = R"({"objects": [
    {"name": "Coins", "components": [{"type": "Label", "text": "designer"},
                                     {"type": "RoundCoinsHudLabel", "prefix": "x"}]}]})";

// The core scene's heads-up display as shipped, loaded on its own.
std::string ShippedHud() {
    // Wraps the first top-level object named Hud in a scene of its own. Without such an object the
    // result is an empty string, which the caller asserts against; an unreadable file makes the
    // parse throw.
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/scenes/Core.json");
    const nlohmann::json core = nlohmann::json::parse(file);
    for (const nlohmann::json& object : core.at("objects")) {
        if (object.at("name") == "Hud") {
            return nlohmann::json{{"objects", nlohmann::json::array({object})}}.dump();
        }
    }
    return {};
}

// Views load from a small scene and are injected as the scene's container would; listeners hear
// of changes when the per-frame event systems run.
class HudViewTest : public ::testing::Test {
protected:
    // The binding must exist before any Inject call, as the views get their contexts from this
    // container.
    void SetUp() override { container.BindInstance(contexts); }

    template <class T>
    T& Inject(const std::string& path) {
        T& view = world.Get<T>(path);
        container.Inject(static_cast<Behaviour&>(view));
        return view;
    }
    void DeliverEvents() { events.Execute(); }
    // Replaces and delivers in one step, so the bar can be checked right after the call.
    void Progress(float value) {
        contexts.meta->ReplaceLevelProgress(value);
        DeliverEvents();
    }
    void EnterState(GameState state) {
        // The first call finds no state component and reports None as the previous state; later
        // calls pass on the state being left.
        const GameState previous =
            contexts.meta->hasGameState() ? contexts.meta->gameState().current : GameState::None;
        contexts.meta->ReplaceGameState(state, previous);
        DeliverEvents();
    }

    // Before the world: views destroyed with it still reach their listener entities.
    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    MetaEventSystems events{contexts};
};

TEST_F(HudViewTest, TheProgressBarFillsToTheProgressClampedAndShowsNoNumberAsEmpty) {
    world.LoadScene("Hud", kBarScene);
    Inject<LevelProgressView>("Bar");
    const Image& image = world.Get<Image>("Bar");
    EXPECT_EQ(image.fillAmount(), 0.0f) << "no progress yet";

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float progress;
        float fill;
    };
    // Values outside 0 to 1 go to the nearer end: 1.7 and infinity give 1, -0.3 and minus infinity
    // give 0. NaN has no nearer end and must give 0; passed through, it would fail the comparison,
    // as NaN equals nothing.
    for (auto [progress, fill] : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{1.7f, 1.0f}, Case{-0.3f, 0.0f},
                                  Case{0.6f, 0.6f}, Case{nan, 0.0f}, Case{inf, 1.0f}, Case{-inf, 0.0f}}) {
        Progress(progress);
        EXPECT_EQ(image.fillAmount(), fill) << "progress " << progress;
    }
}

TEST_F(HudViewTest, TheProgressBarStartsEmptyAndNamesAMissingImage) {
    // Progress is already 0.4 before the view exists, yet the bar must start at 0 and take the
    // value only when events are delivered.
    contexts.meta->ReplaceLevelProgress(0.4f);
    world.LoadScene("Hud", kBarScene);
    Inject<LevelProgressView>("Bar");
    EXPECT_EQ(world.Get<Image>("Bar").fillAmount(), 0.0f) << "set empty at load; the level's reset follows";
    Progress(0.4f);
    EXPECT_FLOAT_EQ(world.Get<Image>("Bar").fillAmount(), 0.4f);

    world.LoadScene("Bare",
                    R"({"objects": [{"name": "Bare", "components": [{"type": "LevelProgressView"}]}]})");
    // The absent reference is reported during injection, and the message starts with the object's
    // name and the component type so the faulty scene object can be found.
    try {
        Inject<LevelProgressView>("Bare");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Bare (LevelProgressView): no fill image set");
    }
}

TEST_F(HudViewTest, TheCoinsLabelShowsTheRoundsCoinsAndFollowsEveryChange) {
    world.LoadScene("Hud", kCoinsScene);
    Inject<RoundCoinsHudLabel>("Coins");
    const Label& label = world.Get<Label>("Coins");
    EXPECT_EQ(label.text(), "x0") << "no round yet";

    // The gems are there to show that the label picks out coins alone instead of adding up the
    // resources.
    contexts.meta->ReplaceRoundResources(Amounts{{ResourceType::Coin, 30}, {ResourceType::Gem, 2}});
    DeliverEvents();
    EXPECT_EQ(label.text(), "x30");
    contexts.meta->ReplaceRoundResources(Amounts{{ResourceType::Gem, 3}});
    DeliverEvents();
    EXPECT_EQ(label.text(), "x0") << "a round without coins";
}

TEST_F(HudViewTest, DestroyingAViewDestroysItsListenerEntity) {
    // Compared as a difference, so entities the meta context already holds do not matter.
    const int before = contexts.meta->count();
    world.LoadScene("Hud", kCoinsScene);
    Inject<RoundCoinsHudLabel>("Coins");
    Inject<RoundCoinsHudLabel>("Coins"); // a second injection keeps the one listener
    EXPECT_EQ(contexts.meta->count(), before + 1);
    world.scenes().Destroy(world.Find("Coins"));
    // Gives the destruction a frame to complete before the entities are counted.
    world.RunFrame();
    EXPECT_EQ(contexts.meta->count(), before);
    contexts.meta->ReplaceRoundResources(Amounts{{ResourceType::Coin, 5}});
    DeliverEvents(); // nothing left to call
}

TEST_F(HudViewTest, TheShippedHudShowsOnlyInGameplayAndCarriesTheBarAndTheCoins) {
    const std::string scene = ShippedHud();
    ASSERT_FALSE(scene.empty()) << "Core.json has a Hud object";
    world.LoadScene("Core", scene);
    Inject<EnableOnGameState>("Hud");
    const LevelProgressView& bar = Inject<LevelProgressView>("Hud/Panel/Progress/Fill");
    const RoundCoinsHudLabel& coins = Inject<RoundCoinsHudLabel>("Hud/Panel/Coins");
    const SceneObject& panel = world.Find("Hud/Panel");
    EXPECT_FALSE(panel.activeInHierarchy()) << "before any state";

    struct Case {
        GameState state;
        bool shown;
    };
    // Gameplay appears twice with None between, which shows that the panel can be hidden and shown
    // again, not just once.
    for (auto [state, shown] :
         {Case{GameState::MainMenu, false}, Case{GameState::Gameplay, true}, Case{GameState::None, false},
          Case{GameState::Gameplay, true}, Case{GameState::GameOver, false}}) {
        EnterState(state);
        EXPECT_EQ(panel.activeInHierarchy(), shown) << GameStateName(state);
    }

    // The table ended in GameOver with the panel hidden, so the state returns to Gameplay before
    // the contents are checked.
    EnterState(GameState::Gameplay);
    Progress(0.5f);
    contexts.meta->ReplaceRoundResources(Amounts{{ResourceType::Coin, 20}});
    DeliverEvents();
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0.5f);
    // Only the digits are looked for, so the prefix set in the scene can change without breaking
    // this test.
    EXPECT_NE(coins.GetComponent<Label>()->text().find("20"), std::string::npos);
    // The panel is active here, so its enabled graphics are in this list; one raycast target among
    // them would catch touches meant for the game.
    for (const Graphic* graphic : Graphic::enabledGraphics()) {
        EXPECT_FALSE(graphic->raycastTarget()) << graphic->ToString() << " would take the player's taps";
    }
}

} // namespace
} // namespace Quillon
