/*
 * Registers the pickup tuning fields for reflection, each under an explicit string, so the name
 * used for a field does not depend on its member name.
 */
#include "game/Features/Collectibles/CollectibleConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(CollectibleConfig, field("pickupsEnabled", &CollectibleConfig::pickupsEnabled),
                field("persistentCollectibles", &CollectibleConfig::persistentCollectibles),
                field("numLevelsForKeys", &CollectibleConfig::numLevelsForKeys),
                field("presentValue", &CollectibleConfig::presentValue))

CollectibleConfig::~CollectibleConfig() = default;

} // namespace Quillon
