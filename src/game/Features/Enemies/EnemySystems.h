#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The enemies of the fixed-step tree: the pool of bodies, the waves of special kinds, the steady
// stream of zombies and the spawn that turns requests into enemies. Runs after SectorSystems.
class EnemySystems final : public InjectableFeature {
public:
    explicit EnemySystems(Contexts& contexts);
};

} // namespace Quillon
