/*
 * Lists the fields of EnemyConfig for the reflection layer, pairing each name with its member. The
 * values steer code elsewhere: DeployEnemiesSystem reads the enemy limit, the stage proportion and
 * the spawn mode, and the body validation reads the corpse fields.
 */
#include "game/Features/Enemies/EnemyConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

// A new member also needs an entry here, or reflection does not know it. The corpse field names
// are repeated as plain text in EnemyCorpseConfigProblems, so renaming one here means changing its
// message there.
QUILLON_REFLECT(EnemyConfig, field("enemySpeed", &EnemyConfig::enemySpeed),
                field("corpseDuration", &EnemyConfig::corpseDuration),
                field("enemyDamagePerSec", &EnemyConfig::enemyDamagePerSec),
                field("enemyLayer", &EnemyConfig::enemyLayer),
                field("groundLayer", &EnemyConfig::groundLayer),
                field("minEnemyCountAbleToDmg", &EnemyConfig::minEnemyCountAbleToDmg),
                field("isMaxSpawnCountPerSpawnPoint", &EnemyConfig::isMaxSpawnCountPerSpawnPoint),
                field("stageDelay", &EnemyConfig::stageDelay),
                field("maxEnemiesOnScene", &EnemyConfig::maxEnemiesOnScene),
                field("sectorEnemyCountProportion", &EnemyConfig::sectorEnemyCountProportion),
                field("zombieTemplate", &EnemyConfig::zombieTemplate),
                field("zombiePrewarmCount", &EnemyConfig::zombiePrewarmCount),
                field("bigZombieTemplate", &EnemyConfig::bigZombieTemplate),
                field("bigZombiePrewarmCount", &EnemyConfig::bigZombiePrewarmCount),
                field("enemyCorpseTemplate", &EnemyConfig::enemyCorpseTemplate),
                field("enemyCorpsePrewarmCount", &EnemyConfig::enemyCorpsePrewarmCount),
                field("navPathGeneratorTemplate", &EnemyConfig::navPathGeneratorTemplate))

EnemyConfig::~EnemyConfig() = default;

} // namespace Quillon
