// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyConfirmIAPListener;

// The IAnyConfirmIAPListener listeners registered on an entity, in registration order.
struct AnyConfirmIAPListenerComponent final : IComponent {
    std::vector<IAnyConfirmIAPListener*> value;
};

} // namespace Quillon
