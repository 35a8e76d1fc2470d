// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IDeadListener;

// The IDeadListener listeners registered on an entity, in registration order.
struct DeadListenerComponent final : IComponent {
    std::vector<IDeadListener*> value;
};

} // namespace Quillon
