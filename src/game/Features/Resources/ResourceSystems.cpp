/*
 * Groups the resource systems, with loading added first.
 */
#include "game/Features/Resources/ResourceSystems.h"

#include "game/Features/Resources/AddRoundResourceSystem.h"
#include "game/Features/Resources/CollectRoundResourceSystem.h"
#include "game/Features/Resources/InitResourceSystem.h"
#include "game/Features/Resources/ResetRoundResourcesSystem.h"
#include "game/Features/Resources/SaveResourceSystem.h"

namespace Quillon {

ResourceSystems::ResourceSystems(Contexts& contexts) : InjectableFeature("ResourceSystems") {
    Add<InitResourceSystem>(contexts);
    Add<SaveResourceSystem>(contexts);
    Add<AddRoundResourceSystem>(contexts);
    Add<CollectRoundResourceSystem>(contexts);
    // Added after the banking system: where systems run in the order they are added, a won round
    // is banked before its amounts go back to 0.
    Add<ResetRoundResourcesSystem>(contexts);
}

} // namespace Quillon
