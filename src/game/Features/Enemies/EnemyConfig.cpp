#include "game/Features/Enemies/EnemyConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(EnemyConfig,
                field("isMaxSpawnCountPerSpawnPoint", &EnemyConfig::isMaxSpawnCountPerSpawnPoint),
                field("stageDelay", &EnemyConfig::stageDelay),
                field("sectorEnemyCountProportion", &EnemyConfig::sectorEnemyCountProportion))

EnemyConfig::~EnemyConfig() = default;

} // namespace Quillon
