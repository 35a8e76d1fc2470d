#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Turrets aim at the nearest enemy, fire at a fixed interval and lure passing enemies.
class TurretSystems final : public InjectableFeature {
public:
    explicit TurretSystems(Contexts& contexts);
};

} // namespace Quillon
