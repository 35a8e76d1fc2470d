/*
 * Registers the turret tuning values with reflection under their string names; a new field needs
 * its own entry here to be included.
 */
#include "game/Features/Turrets/TurretConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(TurretConfig, field("shootInterval", &TurretConfig::shootInterval),
                field("damage", &TurretConfig::damage),
                field("cannonRotationSpeed", &TurretConfig::cannonRotationSpeed),
                field("bulletRadius", &TurretConfig::bulletRadius))

TurretConfig::~TurretConfig() = default;

} // namespace Quillon
