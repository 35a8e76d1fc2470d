// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class ICollectedListener;

// The ICollectedListener listeners registered on an entity, in registration order.
struct CollectedListenerComponent final : IComponent {
    std::vector<ICollectedListener*> value;
};

} // namespace Quillon
