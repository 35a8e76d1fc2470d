// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Collectibles/OfferType.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct OfferComponent final : IComponent {
    OfferType value{};
    int queueIdx{};

    void Assign(OfferType newValue, int newQueueIdx) {
        value = newValue;
        queueIdx = newQueueIdx;
    }
};

} // namespace Quillon
