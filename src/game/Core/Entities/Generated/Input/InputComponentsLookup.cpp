// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputComponentsLookup.h"

namespace Quillon {

const std::vector<std::string>& InputComponentsLookup::componentNames() {
    static const std::vector<std::string> names = {
        "Collision",                 // 0
        "Crosshair",                 // 1
        "DirectionInput",            // 2
        "DragInput",                 // 3
        "SceneObject",               // 4
        "InputQueue",                // 5
        "LoadLevelRequest",          // 6
        "Position",                  // 7
        "Pressed",                   // 8
        "PreviousPosition",          // 9
        "ScreenRect",                // 10
        "ScreenInput",               // 11
        "Swipe",                     // 12
        "Trigger",                   // 13
        "AnyPressedListener",        // 14
        "AnyPressedRemovedListener", // 15
    };
    return names;
}

const std::vector<std::string>& InputComponentsLookup::componentTypes() {
    static const std::vector<std::string> types = {
        "Quillon.CollisionComponent",                 // 0
        "Quillon.CrosshairComponent",                 // 1
        "Quillon.DirectionInputComponent",            // 2
        "Quillon.DragInputComponent",                 // 3
        "Quillon.SceneObjectComponent",               // 4
        "Quillon.InputQueueComponent",                // 5
        "Quillon.LoadLevelRequestComponent",          // 6
        "Quillon.PositionComponent",                  // 7
        "Quillon.PressedComponent",                   // 8
        "Quillon.PreviousPositionComponent",          // 9
        "Quillon.ScreenRectComponent",                // 10
        "Quillon.ScreenInputComponent",               // 11
        "Quillon.SwipeComponent",                     // 12
        "Quillon.TriggerComponent",                   // 13
        "Quillon.AnyPressedListenerComponent",        // 14
        "Quillon.AnyPressedRemovedListenerComponent", // 15
    };
    return types;
}

} // namespace Quillon
