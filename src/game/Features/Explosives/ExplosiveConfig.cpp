/*
 * Makes the layer mask and damage that ExplodeSystem reads reachable by field name through
 * reflection.
 */
#include "game/Features/Explosives/ExplosiveConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ExplosiveConfig, field("explosiveLayer", &ExplosiveConfig::explosiveLayer),
                field("damage", &ExplosiveConfig::damage))

ExplosiveConfig::~ExplosiveConfig() = default;

} // namespace Quillon
