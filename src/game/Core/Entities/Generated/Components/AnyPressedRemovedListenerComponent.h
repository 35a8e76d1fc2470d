// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyPressedRemovedListener;

// The IAnyPressedRemovedListener listeners registered on an entity, in registration order.
struct AnyPressedRemovedListenerComponent final : IComponent {
    std::vector<IAnyPressedRemovedListener*> value;
};

} // namespace Quillon
