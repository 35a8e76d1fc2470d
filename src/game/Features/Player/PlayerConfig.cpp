#include "game/Features/Player/PlayerConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(WeaponConfig, field("shootDetectionLayers", &WeaponConfig::shootDetectionLayers))
QUILLON_REFLECT_STRUCT(CrosshairConfig, field("freeSpeed", &CrosshairConfig::freeSpeed),
                       field("zoomInspeed", &CrosshairConfig::zoomInspeed),
                       field("zoomOutspeed", &CrosshairConfig::zoomOutspeed),
                       field("dumping", &CrosshairConfig::dumping),
                       field("recenterOnZoomOut", &CrosshairConfig::recenterOnZoomOut))
QUILLON_REFLECT(PlayerConfig, field("crosshairConfig", &PlayerConfig::crosshairConfig),
                field("weaponConfig", &PlayerConfig::weaponConfig))

PlayerConfig::~PlayerConfig() = default;

} // namespace Quillon
