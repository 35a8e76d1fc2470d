#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Turret tuning, one shared instance bound by its type.
class TurretConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~TurretConfig() override;

    // Seconds between two shots of one turret.
    float shootInterval = 0.0f;
    // Damage of one turret hit.
    float damage = 0.0f;
    // Rate of the cannon's exponential turn toward its target, per second.
    float cannonRotationSpeed = 0.0f;
    // Radius of the swept sphere of a turret shot.
    float bulletRadius = 0.0f;
};

} // namespace Quillon
