// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IMovingListener;

// The IMovingListener listeners registered on an entity, in registration order.
struct MovingListenerComponent final : IComponent {
    std::vector<IMovingListener*> value;
};

} // namespace Quillon
