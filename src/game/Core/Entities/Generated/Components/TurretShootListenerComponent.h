// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class ITurretShootListener;

// The ITurretShootListener listeners registered on an entity, in registration order.
struct TurretShootListenerComponent final : IComponent {
    std::vector<ITurretShootListener*> value;
};

} // namespace Quillon
