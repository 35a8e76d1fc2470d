#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The level flow of the fixed-step tree: requested loads, their end, the level progress and its
// end of the round, and the stored level.
class LevelSystems final : public InjectableFeature {
public:
    explicit LevelSystems(Contexts& contexts);
};

} // namespace Quillon
