#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The player's part of the fixed step, right after physics: the routes and the facing, then the gun.
class PlayerFixedStepSystems final : public InjectableFeature {
public:
    explicit PlayerFixedStepSystems(Contexts& contexts);
};

} // namespace Quillon
