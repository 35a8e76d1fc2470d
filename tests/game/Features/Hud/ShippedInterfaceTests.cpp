#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/GameState/EnableOnGameState.h"
#include "game/Features/GameState/GameStateButton.h"
#include "game/Features/Input/DragInputDetector.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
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
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/scenes/Core.json");
    const nlohmann::json core = nlohmann::json::parse(file);
    nlohmann::json objects = nlohmann::json::array();
    for (const nlohmann::json& object : core.at("objects")) {
        const std::string name = object.at("name");
        if (name == "DragArea" || name == "Hud" || name == "Screens" || name == "CrosshairCanvas") {
            objects.push_back(object);
        }
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

class ShippedInterface : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(contexts);
        world.LoadScene("Core", ShippedInterfaceScene());
        for (const char* path : {"Hud", "Screens/MainMenuScreen"}) {
            container.Inject(static_cast<Behaviour&>(world.Get<EnableOnGameState>(path)));
        }
    }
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
        std::vector<glm::vec2> points = {{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}, {w / 2, h / 2}};
        if (over != nullptr) {
            for (const Graphic* graphic : world.Find(over).GetComponentsInChildren<Graphic>()) {
                points.push_back(graphic->rectTransform()->position());
            }
        }
        for (glm::vec2 at : points) {
            Graphic* hit = PointerEvents::Raycast(at);
            ASSERT_NE(hit, nullptr) << at.x << ", " << at.y;
            EXPECT_NE(hit->GetComponent<Handler>(), nullptr)
                << at.x << ", " << at.y << ": " << hit->ToString() << " takes the tap, not the " << what;
        }
    }

    // Before the world: views destroyed with it still reach their listener entities.
    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    MetaEventSystems events{contexts};
};

TEST_F(ShippedInterface, InTheMainMenuATapAnywhereReachesThePlayButtonUnderItsPrompt) {
    Enter(GameState::MainMenu);
    ASSERT_TRUE(world.Find("Screens/MainMenuScreen/PlayButton").activeInHierarchy());
    ExpectTapsReach<GameStateButton>("play button");
    EXPECT_EQ(world.Get<GameStateButton>("Screens/MainMenuScreen/PlayButton").dstState, GameState::Gameplay);
    EXPECT_EQ(world.Get<Image>("Screens/MainMenuScreen/PlayButton").color().a, 0.0f) << "see-through";
    EXPECT_EQ(world.Get<Label>("Screens/MainMenuScreen/PlayButton/Prompt").text(), "TAP TO PLAY");
    EXPECT_FALSE(world.Find("Hud/Panel").activeInHierarchy());
}

TEST_F(ShippedInterface, InPlayTheHudAndTheCrosshairLeaveEveryTapToTheDragArea) {
    Enter(GameState::Gameplay);
    ASSERT_TRUE(world.Find("Hud/Panel").activeInHierarchy());
    ASSERT_FALSE(world.Find("Screens/MainMenuScreen/PlayButton").activeInHierarchy());
    ExpectTapsReach<DragInputDetector>("drag area", "Hud");
    ExpectTapsReach<DragInputDetector>("drag area", "CrosshairCanvas");
}

TEST_F(ShippedInterface, TheCrosshairIsDrawnUnderACanvasAtItsOwnPosition) {
    const SceneObject& crosshair = world.Find("CrosshairCanvas/Crosshair");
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
