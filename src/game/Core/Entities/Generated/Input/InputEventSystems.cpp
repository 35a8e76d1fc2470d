// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedRemovedListener.h"
#include "platform/ecs/EventSystem.h"

namespace Quillon {

// Calls every registered IAnyPressedListener for each Input entity that gained or replaced Pressed since the
// last pass.
class AnyPressedEventSystem final
    : public EventSystem<&Contexts::input, EventMark::AnyAdded, InputComponentsLookup::Pressed,
                         InputComponentsLookup::AnyPressedListener, &IAnyPressedListener::OnAnyPressed> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyPressedRemovedListener for each Input entity that lost Pressed since the last
// pass.
class AnyPressedRemovedEventSystem final
    : public EventSystem<&Contexts::input, EventMark::AnyRemoved, InputComponentsLookup::Pressed,
                         InputComponentsLookup::AnyPressedRemovedListener,
                         &IAnyPressedRemovedListener::OnAnyPressedRemoved> {
    using EventSystem::EventSystem;
};

InputEventSystems::InputEventSystems(Contexts& contexts) : Feature("InputEventSystems") {
    Add<AnyPressedEventSystem>(contexts);
    Add<AnyPressedRemovedEventSystem>(contexts);
}

} // namespace Quillon
