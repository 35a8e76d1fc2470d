/*
 * Loads the interface objects of the real core scene and checks which windows are open and which
 * object receives a tap in each game state. The fixture injects the listed screen behaviours, and
 * tests then drive them through two channels: state or result components replaced in the meta
 * context, and signals raised by pressing buttons. Both reach the views when the event systems
 * run. Pressing a button does not depend on where it lies on screen, so separate raycasts check
 * that a finger would really hit it. The drag area has to receive the taps that no button claims.
 */
#include "game/Common/UI/Window.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/FlowScreens/LoadingWindow.h"
#include "game/Features/FlowScreens/StateWindows.h"
#include "game/Features/FlowScreens/TransitionEffectView.h"
#include "game/Features/GameState/EnableOnGameState.h"
#include "game/Features/GameState/GameStateButton.h"
#include "game/Features/Input/DragInputDetector.h"
#include "game/Features/Level/ContinueGameRequestButton.h"
#include "game/Features/Signals/SignalButton.h"
#include "game/Features/Signals/SignalListener.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneTestWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// The core scene's interface objects as shipped, loaded without the rest of the core scene.
std::string ShippedInterfaceScene() {
    // Keeps the chosen top-level objects in the order the file lists them. A name that is absent
    // from the file is skipped silently and shows up later, when a test looks up its path.
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/scenes/Core.json");
    const nlohmann::json core = nlohmann::json::parse(file);
    nlohmann::json objects = nlohmann::json::array();
    for (const nlohmann::json& object : core.at("objects")) {
        const std::string name = object.at("name");
        if (name == "DragArea" || name == "Hud" || name == "Screens" || name == "CrosshairCanvas" ||
            name == "TransitionOverlay" || name == "LoadingScreen") {
            objects.push_back(object);
        }
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

class ShippedInterface : public ::testing::Test {
protected:
    // The order matters: contexts are bound and the asset root is set before the scene loads,
    // injection follows once the objects exist, and one frame runs before the test body starts.
    void SetUp() override {
        container.BindInstance(contexts);
        world.assets().root(QUILLON_SOURCE_DIR "/assets"); // the signals and materials they use
        world.LoadScene("Core", ShippedInterfaceScene());
        // The screens' own behaviours; the level views need the level flow and are left out.
        for (SceneObject* object : world.scenes().GetSceneByName("Core")->allSceneObjects()) {
            // This is a list of what to inject: a screen behaviour of a type not named here stays
            // without its dependencies, so a new type in these objects has to be added.
            for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
                if (dynamic_cast<EnableOnGameState*>(behaviour) || dynamic_cast<Window*>(behaviour) ||
                    dynamic_cast<GameStateWindow*>(behaviour) || dynamic_cast<GameResultWindow*>(behaviour) ||
                    dynamic_cast<SignalListener*>(behaviour) || dynamic_cast<SignalButton*>(behaviour) ||
                    dynamic_cast<TransitionEffectView*>(behaviour) ||
                    dynamic_cast<LoadingWindow*>(behaviour)) {
                    container.Inject(*behaviour);
                }
            }
        }
        world.RunFrame();
    }
    // A tap on a button as the bot makes it: its click list runs (the signal it raises).
    void Tap(const char* path) {
        // Events run before the cleanup so that listeners hear the signal first. The press calls
        // the button directly, without a raycast, and the tests here still set the resulting game
        // state themselves through Enter.
        world.Get<Button>(path).Press();
        events.Execute();
        cleanup.Cleanup();
        world.RunFrame();
    }
    // The result is in place before GameOver is delivered, so the windows learn of both in the
    // same pass.
    void Result(GameResult result) {
        contexts.meta->ReplaceGameResult(result);
        Enter(GameState::GameOver);
    }
    // The previous state is given as None whatever came before, so nothing tested here may depend
    // on it.
    void Enter(GameState state) {
        contexts.meta->ReplaceGameState(state, GameState::None);
        events.Execute();
    }
    // Taps at each corner, at the centre and on every graphic of `over` land on a graphic whose
    // object carries a Handler.
    template <class Handler>
    void ExpectTapsReach(const char* what, const char* over = nullptr) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        // The corner points lie two pixels inside the edges, which keeps them on the screen while
        // still testing its full extent.
        std::vector<glm::vec2> points = {{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}, {w / 2, h / 2}};
        // Adds the position of the graphics under the given object, the places where they would be
        // most likely to take a tap away.
        if (over != nullptr) {
            for (const Graphic* graphic : world.Find(over).GetComponentsInChildren<Graphic>()) {
                points.push_back(graphic->rectTransform()->position());
            }
        }
        for (glm::vec2 at : points) {
            Graphic* hit = PointerEvents::Raycast(at);
            // A fatal failure leaves only this helper; the calling test carries on with its next
            // statement.
            ASSERT_NE(hit, nullptr) << at.x << ", " << at.y;
            // Looks at the hit object itself and not its parents, so a child graphic covering the
            // handler counts as a failure.
            EXPECT_NE(hit->GetComponent<Handler>(), nullptr)
                << at.x << ", " << at.y << ": " << hit->ToString() << " takes the tap, not the " << what;
        }
    }

    // Before the world: views destroyed with it still reach their listener entities.
    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    MetaEventSystems events{contexts};
    MetaCleanupSystems cleanup{contexts};
};

TEST_F(ShippedInterface, InTheMainMenuThePlayButtonTakesItsTapsAndTheRestGoesToTheDragArea) {
    Enter(GameState::MainMenu);
    ASSERT_TRUE(world.Get<Window>("Screens/MainMenu/MainMenuWindow").IsActive());
    const char* play = "Screens/MainMenu/MainMenuWindow/PlayButton";
    // Aims at the button's own position, as a finger would. The hit may be a child such as its
    // text, which is why the button is searched for among the parents.
    Graphic* hit = PointerEvents::Raycast(world.Get<RectTransform>(play).position());
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(hit->sceneObject().GetComponentInParent<GameStateButton>(), nullptr) << hit->ToString();
    EXPECT_EQ(world.Get<GameStateButton>(play).dstState, GameState::Gameplay);
    EXPECT_EQ(world.Get<Label>(std::string(play) + "/Text").text(), "PLAY");
    EXPECT_EQ(world.Get<Label>("Screens/MainMenu/MainMenuWindow/Title").text(), "QUILLON");
    // Only the corners and the centre are probed, so the play button must not cover any of these
    // five points.
    ExpectTapsReach<DragInputDetector>("drag area"); // corners and centre of the screen
    EXPECT_FALSE(world.Find("Hud/Panel").activeInHierarchy());
}

TEST_F(ShippedInterface, InPlayTheHudAndTheCrosshairLeaveEveryTapToTheDragArea) {
    Enter(GameState::MainMenu);
    // The tap raises the signal that closes the menu window; the state change is made by hand on
    // the next line.
    Tap("Screens/MainMenu/MainMenuWindow/PlayButton");
    Enter(GameState::Gameplay);
    ASSERT_TRUE(world.Find("Hud/Panel").activeInHierarchy());
    ASSERT_TRUE(world.Get<Window>("Hud/Panel").IsActive());
    ASSERT_FALSE(world.Get<Window>("Screens/MainMenu/MainMenuWindow").IsActive())
        << "closed by the play signal";
    // Besides the five fixed points this probes the position of the display's graphics, where a
    // raycast target would show up.
    ExpectTapsReach<DragInputDetector>("drag area", "Hud");
    ExpectTapsReach<DragInputDetector>("drag area", "CrosshairCanvas");
}

TEST_F(ShippedInterface, TheMainMenuGoesWithTheMainMenuStateHoweverTheRoundStartedAndComesBackOpen) {
    Enter(GameState::MainMenu);
    // No signal is raised on this path, so the state alone must hide the menu.
    Enter(GameState::Gameplay); // as the console's Play does, without the button
    EXPECT_FALSE(world.Find("Screens/MainMenu/MainMenuWindow").activeInHierarchy());
    Enter(GameState::GameOver);
    Enter(GameState::MainMenu);
    EXPECT_TRUE(world.Find("Screens/MainMenu/MainMenuWindow").activeInHierarchy());
    EXPECT_TRUE(world.Get<Window>("Screens/MainMenu/MainMenuWindow").IsActive());
    // The second round starts with the button, whose signal closes the window. Returning to the
    // menu must therefore reopen the window as well as show its object.
    Tap("Screens/MainMenu/MainMenuWindow/PlayButton");
    Enter(GameState::Gameplay);
    Enter(GameState::MainMenu);
    EXPECT_TRUE(world.Get<Window>("Screens/MainMenu/MainMenuWindow").IsActive())
        << "opened again after the play signal";
}

TEST_F(ShippedInterface, AResultOpensItsWindowWhoseButtonAsksForTheNextLevelAndClosesIt) {
    struct Case {
        GameResult result;
        const char* open;
        const char* closed;
        const char* button;
        const char* header;
    };
    // Each row names the window that must open and the one that must stay closed, so a window
    // reacting to the wrong result is caught.
    for (const Case& c :
         {Case{GameResult::Success, "WinWindow", "LoseWindow", "ContinueButton", "LEVEL COMPLETE"},
          Case{GameResult::Failure, "LoseWindow", "WinWindow", "RestartButton", "LEVEL FAILED"}}) {
        Result(c.result);
        const std::string window = std::string("Screens/") + c.open;
        ASSERT_TRUE(world.Get<Window>(window).IsActive()) << c.open;
        EXPECT_FALSE(world.Get<Window>(std::string("Screens/") + c.closed).IsActive()) << c.open;
        EXPECT_EQ(world.Get<Label>(window + "/Header").text(), c.header);
        const std::string button = window + "/" + c.button;
        // Checks that the button can be hit at its position before Tap presses it directly.
        Graphic* hit = PointerEvents::Raycast(world.Get<RectTransform>(button).position());
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit->sceneObject().GetComponentInParent<ContinueGameRequestButton>(), nullptr)
            << hit->ToString();
        Tap(button.c_str());
        EXPECT_FALSE(world.Get<Window>(window).IsActive()) << "closed by the continue signal";
        // Clears the result and goes back to the menu, so the failure row does not start with the
        // success still set.
        contexts.meta->ReplaceGameResult(GameResult::None);
        Enter(GameState::MainMenu);
    }
}

TEST_F(ShippedInterface, TheTransitionAndLoadingScreensStartHiddenAndLetTapsThrough) {
    // Being invisible is not enough: an overlay with alpha 0 could still block raycasts, so both
    // are checked.
    EXPECT_EQ(world.Get<CanvasGroup>("TransitionOverlay").alpha(), 0.0f);
    EXPECT_FALSE(world.Get<CanvasGroup>("TransitionOverlay").blocksRaycasts());
    EXPECT_FALSE(world.Get<Window>("LoadingScreen/LoadingWindow").IsActive());
    EXPECT_EQ(world.Get<Image>("TransitionOverlay/Art").material()->shader, "ui/wipe");
    // The loading screen's order, 45, is above the transition's 40.
    EXPECT_EQ(world.Get<Canvas>("TransitionOverlay").sortingOrder(), 40);
    EXPECT_EQ(world.Get<Canvas>("LoadingScreen").sortingOrder(), 45);
    Enter(GameState::MainMenu);
    // Confirms with real raycasts what the flags above promise.
    ExpectTapsReach<DragInputDetector>("drag area");
}

TEST_F(ShippedInterface, TheCrosshairIsDrawnUnderACanvasAtItsOwnPosition) {
    const SceneObject& crosshair = world.Find("CrosshairCanvas/Crosshair");
    // Counting the marks keeps the loop from passing without having checked anything when no image
    // is found.
    int marks = 0;
    for (const Image* image : crosshair.GetComponentsInChildren<Image>(true)) {
        EXPECT_NE(image->sceneObject().GetComponentInParent<Canvas>(), nullptr) << image->ToString();
        EXPECT_FALSE(image->raycastTarget()) << image->ToString();
        ++marks;
    }
    EXPECT_GE(marks, 4) << "a ring or cross of marks";
    const auto& rect = world.Get<RectTransform>("CrosshairCanvas/Crosshair");
    EXPECT_EQ(rect.position(), glm::vec2(640, 360)) << "placed in screen pixels, as without the canvas";
}

} // namespace
} // namespace Quillon
