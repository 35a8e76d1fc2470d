// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class IAnyOfferListener;

// The IAnyOfferListener listeners registered on an entity, in registration order.
struct AnyOfferListenerComponent final : IComponent {
    std::vector<IAnyOfferListener*> value;
};

} // namespace Quillon
