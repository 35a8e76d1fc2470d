// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyShootingListener;

// The IAnyShootingListener listeners registered on an entity, in registration order.
struct AnyShootingListenerComponent final : IComponent {
    std::vector<IAnyShootingListener*> value;
};

} // namespace Quillon
