// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class ILoadShootingListener;

// The ILoadShootingListener listeners registered on an entity, in registration order.
struct LoadShootingListenerComponent final : IComponent {
    std::vector<ILoadShootingListener*> value;
};

} // namespace Quillon
