#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/TemplateRef.h"

namespace Quillon {

// Enemy tuning, one shared instance bound by its type: spawning, paths, bodies and the damage
// enemies deal to buildings.
class EnemyConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~EnemyConfig() override;

    // Agent speed of a walking enemy, world units per second.
    float enemySpeed = 0.0f;
    // Seconds a corpse stays before it goes back to the pool.
    float corpseDuration = 0.0f;
    float enemyDamagePerSec = 0.0f;
    LayerMask enemyLayer;
    // Where underground enemies are put down.
    LayerMask groundLayer;
    // Fewest attackers that make a building take damage.
    int minEnemyCountAbleToDmg = 0;
    // Spread each deployment over every spawn point of the stage; kill targets then follow the
    // spawn points' limits.
    bool isMaxSpawnCountPerSpawnPoint = false;
    // Seconds between a stage becoming current and its start.
    float stageDelay = 0.0f;
    int maxEnemiesOnScene = 0;
    // Factor on a stage's kill target: the most enemies spawned for that stage.
    float sectorEnemyCountProportion = 0.0f;
    TemplateRef zombieTemplate;
    int zombiePrewarmCount = 0;
    TemplateRef bigZombieTemplate;
    int bigZombiePrewarmCount = 0;
    TemplateRef enemyCorpseTemplate;
    int enemyCorpsePrewarmCount = 0;
    // An object with a navigation agent, copied once per route segment to compute its path.
    TemplateRef navPathGeneratorTemplate;
};

} // namespace Quillon
