#pragma once

#include "game/Features/Player/CrosshairConfig.h"
#include "game/Features/Player/WeaponConfig.h"
#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Player tuning, one shared instance bound by its type.
class PlayerConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~PlayerConfig() override;

    CrosshairConfig crosshairConfig;
    WeaponConfig weaponConfig;
};

} // namespace Quillon
