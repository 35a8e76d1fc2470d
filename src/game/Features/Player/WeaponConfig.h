#pragma once

#include "platform/physics/LayerMask.h"

namespace Quillon {

// The gun's settings, a plain record inside PlayerConfig. Turret shots read its layers too.
class WeaponConfig {
public:
    // Layers that shots hit: what a shot's sweep stops at, walls included.
    LayerMask shootDetectionLayers;
};

} // namespace Quillon
