// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyLevelLoadingListener;

// The IAnyLevelLoadingListener listeners registered on an entity, in registration order.
struct AnyLevelLoadingListenerComponent final : IComponent {
    std::vector<IAnyLevelLoadingListener*> value;
};

} // namespace Quillon
