#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Pickups: collected by touch during play, key pickups shown only on key levels, banked pickups
// remembered and left out of later visits.
class CollectibleSystems final : public InjectableFeature {
public:
    explicit CollectibleSystems(Contexts& contexts);
};

} // namespace Quillon
