// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyCurrentSectorListener;

// The IAnyCurrentSectorListener listeners registered on an entity, in registration order.
struct AnyCurrentSectorListenerComponent final : IComponent {
    std::vector<IAnyCurrentSectorListener*> value;
};

} // namespace Quillon
