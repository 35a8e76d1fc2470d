// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyCurrentLevelListener;

// The IAnyCurrentLevelListener listeners registered on an entity, in registration order.
struct AnyCurrentLevelListenerComponent final : IComponent {
    std::vector<IAnyCurrentLevelListener*> value;
};

} // namespace Quillon
