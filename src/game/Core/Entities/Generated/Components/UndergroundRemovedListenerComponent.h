// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IUndergroundRemovedListener;

// The IUndergroundRemovedListener listeners registered on an entity, in registration order.
struct UndergroundRemovedListenerComponent final : IComponent {
    std::vector<IUndergroundRemovedListener*> value;
};

} // namespace Quillon
