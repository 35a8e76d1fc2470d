#pragma once

#include "game/Features/Level/ZoneConfig.h"
#include "platform/reflect/ConfigAsset.h"

#include <vector>

namespace Quillon {

// The zones in play order. After the last zone, play loops over the zones from `loopAgainFrom`
// on, with each looped zone's levels shuffled when `loopRandom` is set. The current level and zone
// point into `zones`, so the list keeps its size while the game runs.
class ZoneList : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~ZoneList() override;

    int loopAgainFrom = 0;
    bool loopRandom = false;
    std::vector<ZoneConfig> zones;
};

} // namespace Quillon
