// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnySignalListener;

// The IAnySignalListener listeners registered on an entity, in registration order.
struct AnySignalListenerComponent final : IComponent {
    std::vector<IAnySignalListener*> value;
};

} // namespace Quillon
