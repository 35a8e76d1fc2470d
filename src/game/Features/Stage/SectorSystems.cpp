/*
 * Registers the system that marks the first sector ahead of the one that moves the mark on.
 */
#include "game/Features/Stage/SectorSystems.h"

#include "game/Features/Stage/ActivateNextSectorSystem.h"
#include "game/Features/Stage/ActivateSectorSystem.h"

namespace Quillon {

SectorSystems::SectorSystems(Contexts& contexts) : InjectableFeature("SectorSystems") {
    Add<ActivateSectorSystem>(contexts);
    Add<ActivateNextSectorSystem>(contexts);
}

} // namespace Quillon
