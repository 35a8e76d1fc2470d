/*
 * Cuts the DragArea object out of the game's own Core.json, loads it alone into a test world and
 * drags a pointer from three corners and the centre of the screen. Each start point must yield
 * drag input, so an area in the scene file that no longer covers them fails the test.
 */
#include "InputTestWorld.h"

#include "game/Features/Input/DragInputDetector.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

// The core scene's drag area as shipped, loaded on its own (the rest of the core scene needs the boot).
std::string ShippedDragArea() {
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/scenes/Core.json");
    const nlohmann::json core = nlohmann::json::parse(file);
    for (const nlohmann::json& object : core.at("objects")) {
        if (object.at("name") == "DragArea") {
            return nlohmann::json{{"objects", nlohmann::json::array({object})}}.dump();
        }
    }
    return {};
}

TEST(ShippedDragArea, TurnsADragAnywhereOnTheScreenIntoDragInput) {
    const std::string scene = ShippedDragArea();
    ASSERT_FALSE(scene.empty()) << "Core.json has a DragArea object";
    InputTestWorld input;
    input.world.LoadScene("DragArea", scene);
    input.world.Get<DragInputDetector>("DragArea/DragPanel").Inject(input.container);
    // At 72 dpi one pixel is 1/72 inch, so the 72 px drags below must measure 1.0.
    Screen::SetDpi(72.0f);
    const glm::vec2 corners[] = {{1, 1},
                                 {static_cast<float>(Screen::width()) - 1, 1},
                                 {1, static_cast<float>(Screen::height()) - 1},
                                 {Screen::width() / 2.0f, Screen::height() / 2.0f}};
    for (glm::vec2 at : corners) {
        input.frameSightings.clear();
        // The direction keeps the drag on the screen: (1, 1) goes to (1, 73), while a start above
        // y 100 moves towards lower y.
        DragPointer(input.world, at, at + glm::vec2(0, at.y > 100 ? -72 : 72));
        ASSERT_FALSE(input.SeenDrags().empty()) << at.x << ", " << at.y;
        EXPECT_FLOAT_EQ(glm::length(input.SeenDrags().front()), 1.0f);
    }
    Screen::Reset();
}

} // namespace
} // namespace Quillon::Testing
