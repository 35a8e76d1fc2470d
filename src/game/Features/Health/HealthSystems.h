#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Applies the damage requests of every source (shots, turrets, explosions).
class HealthSystems final : public InjectableFeature {
public:
    explicit HealthSystems(Contexts& contexts);
};

} // namespace Quillon
