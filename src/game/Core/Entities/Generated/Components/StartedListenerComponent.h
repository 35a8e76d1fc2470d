// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IStartedListener;

// The IStartedListener listeners registered on an entity, in registration order.
struct StartedListenerComponent final : IComponent {
    std::vector<IStartedListener*> value;
};

} // namespace Quillon
