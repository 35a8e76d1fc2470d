// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Matcher.h"

#include <initializer_list>

namespace Quillon {

// One cached all-of matcher per component of the Input context, named after it.
class InputMatcher {
public:
    static const Matcher& Collision();
    static const Matcher& Crosshair();
    static const Matcher& DirectionInput();
    static const Matcher& DragInput();
    static const Matcher& SceneObject();
    static const Matcher& InputQueue();
    static const Matcher& LoadLevelRequest();
    static const Matcher& Position();
    static const Matcher& Pressed();
    static const Matcher& PreviousPosition();
    static const Matcher& ScreenRect();
    static const Matcher& ScreenInput();
    static const Matcher& Swipe();
    static const Matcher& Trigger();
    static const Matcher& AnyPressedListener();
    static const Matcher& AnyPressedRemovedListener();

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);
};

} // namespace Quillon
