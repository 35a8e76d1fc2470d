#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Enemy tuning, one shared instance bound by its type. Holds the values the stage flow reads;
// the spawning, path and body values join it with the enemy systems.
class EnemyConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~EnemyConfig() override;

    // Spread each deployment over every spawn point of the stage; kill targets then follow the
    // spawn points' limits.
    bool isMaxSpawnCountPerSpawnPoint = false;
    // Seconds between a stage becoming current and its start.
    float stageDelay = 0.0f;
    float sectorEnemyCountProportion = 0.0f;
};

} // namespace Quillon
