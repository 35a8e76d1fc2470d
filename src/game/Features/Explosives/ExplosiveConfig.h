#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Explosion tuning, one shared instance bound by its type.
class ExplosiveConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~ExplosiveConfig() override;

    // What an explosion reaches.
    LayerMask explosiveLayer;
    // Damage an explosion deals to each shootable collider it reaches.
    float damage = 0.0f;
};

} // namespace Quillon
