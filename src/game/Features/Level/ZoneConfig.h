#pragma once

#include "game/Features/Level/LevelConfig.h"

#include <vector>

namespace Quillon {

// A zone: its levels in play order.
class ZoneConfig {
public:
    std::vector<LevelConfig> levels;
};

} // namespace Quillon
