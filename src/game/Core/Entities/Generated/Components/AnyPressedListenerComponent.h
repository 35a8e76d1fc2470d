// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyPressedListener;

// The IAnyPressedListener listeners registered on an entity, in registration order.
struct AnyPressedListenerComponent final : IComponent {
    std::vector<IAnyPressedListener*> value;
};

} // namespace Quillon
