// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Collectibles/OfferType.h"

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces Offer.
class IAnyOfferListener {
public:
    virtual void OnAnyOffer(MetaEntity& entity, OfferType value, int queueIdx) = 0;

protected:
    ~IAnyOfferListener() = default;
};

} // namespace Quillon
