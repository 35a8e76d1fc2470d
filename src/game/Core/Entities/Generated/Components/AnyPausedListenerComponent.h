// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyPausedListener;

// The IAnyPausedListener listeners registered on an entity, in registration order.
struct AnyPausedListenerComponent final : IComponent {
    std::vector<IAnyPausedListener*> value;
};

} // namespace Quillon
