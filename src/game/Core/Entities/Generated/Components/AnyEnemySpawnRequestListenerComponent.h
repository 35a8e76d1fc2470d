// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyEnemySpawnRequestListener;

// The IAnyEnemySpawnRequestListener listeners registered on an entity, in registration order.
struct AnyEnemySpawnRequestListenerComponent final : IComponent {
    std::vector<IAnyEnemySpawnRequestListener*> value;
};

} // namespace Quillon
