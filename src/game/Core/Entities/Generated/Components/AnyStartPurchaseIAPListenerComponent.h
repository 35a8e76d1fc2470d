// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyStartPurchaseIAPListener;

// The IAnyStartPurchaseIAPListener listeners registered on an entity, in registration order.
struct AnyStartPurchaseIAPListenerComponent final : IComponent {
    std::vector<IAnyStartPurchaseIAPListener*> value;
};

} // namespace Quillon
