#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The stage flow of the fixed-step tree: kill targets, the current and started stage, and the move
// to the next stage when a kill target is reached.
class StageSystems final : public InjectableFeature {
public:
    explicit StageSystems(Contexts& contexts);
};

} // namespace Quillon
