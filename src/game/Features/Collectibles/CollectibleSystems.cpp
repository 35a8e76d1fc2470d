#include "game/Features/Collectibles/CollectibleSystems.h"

#include "game/Features/Collectibles/DestroyClaimedCollectiblesSystem.h"
#include "game/Features/Collectibles/EnableKeySystem.h"
#include "game/Features/Collectibles/PickCollectibleSystem.h"
#include "game/Features/Collectibles/SaveCollectedCollectibleSystem.h"

namespace Quillon {

CollectibleSystems::CollectibleSystems(Contexts& contexts) : InjectableFeature("CollectibleSystems") {
    Add<PickCollectibleSystem>(contexts);
    Add<EnableKeySystem>(contexts);
    // The offer chosen at a round end goes here, between the key rule and the records.
    Add<SaveCollectedCollectibleSystem>(contexts);
    Add<DestroyClaimedCollectiblesSystem>(contexts);
}

} // namespace Quillon
