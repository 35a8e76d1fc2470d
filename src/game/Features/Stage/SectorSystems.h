#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The sector flow of the fixed-step tree: the first sector, then the next one after a sector's
// last stage. Runs after StageSystems.
class SectorSystems final : public InjectableFeature {
public:
    explicit SectorSystems(Contexts& contexts);
};

} // namespace Quillon
