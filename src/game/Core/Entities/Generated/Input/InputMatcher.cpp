// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputMatcher.h"

#include "game/Core/Entities/Generated/Input/InputComponentsLookup.h"

namespace Quillon {

namespace {
Matcher WithInputNames(Matcher matcher) {
    matcher.SetComponentNames(&InputComponentsLookup::componentNames());
    return matcher;
}
} // namespace

const Matcher& InputMatcher::Collision() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Collision}));
    return matcher;
}

const Matcher& InputMatcher::Crosshair() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Crosshair}));
    return matcher;
}

const Matcher& InputMatcher::DirectionInput() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::DirectionInput}));
    return matcher;
}

const Matcher& InputMatcher::DragInput() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::DragInput}));
    return matcher;
}

const Matcher& InputMatcher::SceneObject() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::SceneObject}));
    return matcher;
}

const Matcher& InputMatcher::InputQueue() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::InputQueue}));
    return matcher;
}

const Matcher& InputMatcher::LoadLevelRequest() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::LoadLevelRequest}));
    return matcher;
}

const Matcher& InputMatcher::Position() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Position}));
    return matcher;
}

const Matcher& InputMatcher::Pressed() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Pressed}));
    return matcher;
}

const Matcher& InputMatcher::PreviousPosition() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::PreviousPosition}));
    return matcher;
}

const Matcher& InputMatcher::ScreenRect() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::ScreenRect}));
    return matcher;
}

const Matcher& InputMatcher::ScreenInput() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::ScreenInput}));
    return matcher;
}

const Matcher& InputMatcher::Swipe() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Swipe}));
    return matcher;
}

const Matcher& InputMatcher::Trigger() {
    static const Matcher matcher = WithInputNames(Matcher::AllOf({InputComponentsLookup::Trigger}));
    return matcher;
}

const Matcher& InputMatcher::AnyPressedListener() {
    static const Matcher matcher =
        WithInputNames(Matcher::AllOf({InputComponentsLookup::AnyPressedListener}));
    return matcher;
}

const Matcher& InputMatcher::AnyPressedRemovedListener() {
    static const Matcher matcher =
        WithInputNames(Matcher::AllOf({InputComponentsLookup::AnyPressedRemovedListener}));
    return matcher;
}

Matcher InputMatcher::AllOf(std::initializer_list<int> indices) {
    return WithInputNames(Matcher::AllOf(indices));
}

Matcher InputMatcher::AllOf(std::initializer_list<Matcher> matchers) {
    return WithInputNames(Matcher::AllOf(matchers));
}

Matcher InputMatcher::AnyOf(std::initializer_list<int> indices) {
    return WithInputNames(Matcher::AnyOf(indices));
}

Matcher InputMatcher::AnyOf(std::initializer_list<Matcher> matchers) {
    return WithInputNames(Matcher::AnyOf(matchers));
}

} // namespace Quillon
