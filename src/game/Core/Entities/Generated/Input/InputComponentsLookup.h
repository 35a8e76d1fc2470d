// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <string>
#include <vector>

namespace Quillon {

// The component slots of the Input context.
struct InputComponentsLookup {
    static constexpr int Collision = 0;
    static constexpr int Crosshair = 1;
    static constexpr int DirectionInput = 2;
    static constexpr int DragInput = 3;
    static constexpr int SceneObject = 4;
    static constexpr int InputQueue = 5;
    static constexpr int LoadLevelRequest = 6;
    static constexpr int Position = 7;
    static constexpr int Pressed = 8;
    static constexpr int PreviousPosition = 9;
    static constexpr int ScreenRect = 10;
    static constexpr int ScreenInput = 11;
    static constexpr int Swipe = 12;
    static constexpr int Trigger = 13;
    static constexpr int AnyPressedListener = 14;
    static constexpr int AnyPressedRemovedListener = 15;

    static constexpr int TotalComponents = 16;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
