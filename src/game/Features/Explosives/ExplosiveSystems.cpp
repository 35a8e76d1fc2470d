/*
 * Groups the explosion logic into one injectable feature; DegradeSystem is not added here.
 */
#include "game/Features/Explosives/ExplosiveSystems.h"

#include "game/Features/Explosives/ExplodeSystem.h"

namespace Quillon {

ExplosiveSystems::ExplosiveSystems(Contexts& contexts) : InjectableFeature("ExplosiveSystems") {
    Add<ExplodeSystem>(contexts);
}

} // namespace Quillon
