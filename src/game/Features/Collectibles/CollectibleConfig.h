#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Pickup tuning, one shared instance bound by its type.
class CollectibleConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~CollectibleConfig() override;

    // Read by no system; kept for the designer's asset.
    bool pickupsEnabled = false;
    // Whether banked pickups are remembered, so a pickup taken once never comes back. Not meant
    // for the designer to change.
    bool persistentCollectibles = true;
    // Key pickups show only on every n-th completed level; 0 or less: on none.
    int numLevelsForKeys = 0;
    // Read by no system; kept for the designer's asset.
    int presentValue = 0;
};

} // namespace Quillon
