#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The player's fixed-step work: the routes, the facing, then the gun.
class PlayerFixedStepSystems final : public InjectableFeature {
public:
    explicit PlayerFixedStepSystems(Contexts& contexts);
};

} // namespace Quillon
