#pragma once

#include "game/Features/Player/CrosshairConfig.h"
#include "game/Features/Player/WeaponConfig.h"
#include "platform/reflect/ConfigAsset.h"

#include <glm/vec2.hpp>

namespace Quillon {

// Player tuning, one shared instance bound by its type.
class PlayerConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~PlayerConfig() override;

    CrosshairConfig crosshairConfig;
    WeaponConfig weaponConfig;
    // Kept for the designers' files; no system reads them.
    float helicopterSpeed = 0.0f;
    float helicopterPathDetectDistance = 0.0f;
    bool isSlowingWhenAiming = false;
    glm::vec2 pathAimTimeScaleMinMax{0.0f};
    float pathAnimTimeScaleDumping = 0.0f;
};

} // namespace Quillon
