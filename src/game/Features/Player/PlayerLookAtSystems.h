#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The look-at marker's route with its stops, and the player facing the zoom-out look-at point.
class PlayerLookAtSystems final : public InjectableFeature {
public:
    explicit PlayerLookAtSystems(Contexts& contexts);
};

} // namespace Quillon
