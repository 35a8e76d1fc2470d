#include "game/Features/Player/PlayerConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(WeaponConfig, field("shootDetectionLayers", &WeaponConfig::shootDetectionLayers))
QUILLON_REFLECT(PlayerConfig, field("weaponConfig", &PlayerConfig::weaponConfig))

PlayerConfig::~PlayerConfig() = default;

} // namespace Quillon
