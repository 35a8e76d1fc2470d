// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IShootingListener;

// The IShootingListener listeners registered on an entity, in registration order.
struct ShootingListenerComponent final : IComponent {
    std::vector<IShootingListener*> value;
};

} // namespace Quillon
