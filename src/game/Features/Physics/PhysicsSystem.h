#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Steps physics, then copies rigid-body poses into their entities.
class PhysicsSystem final : public InjectableFeature {
public:
    explicit PhysicsSystem(Contexts& contexts);
};

} // namespace Quillon
