#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Explosives that died burst and damage what lies around them.
class ExplosiveSystems final : public InjectableFeature {
public:
    explicit ExplosiveSystems(Contexts& contexts);
};

} // namespace Quillon
