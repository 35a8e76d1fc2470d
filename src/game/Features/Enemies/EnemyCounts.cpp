/*
 * Undoes the counts an enemy has added to other entities: those on its attack target, and those on
 * its spawn point and that point's stage. Each step is skipped when the entity or its count is
 * missing.
 */
#include "game/Features/Enemies/EnemyCounts.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

#include <algorithm>

namespace Quillon {

void ReleaseAttackTargetCounts(GameEntity& enemy) {
    if (!enemy.hasAttackTarget()) {
        return;
    }
    GameEntity* target = enemy.attackTarget().instance.Get();
    if (target == nullptr) {
        return;
    }
    // The floor matters when a count is already 0: 0 - 1 would give -1, and 0 is stored instead.
    if (target->hasTargetingEnemiesCount()) {
        target->ReplaceTargetingEnemiesCount(std::max(0, target->targetingEnemiesCount().value - 1));
    }
    // The attacking share is given back only while the enemy's own flag is set, so that flag must
    // still stand when this is called.
    if (enemy.isAttacking() && target->hasAttackingEnemiesCount()) {
        target->ReplaceAttackingEnemiesCount(std::max(0, target->attackingEnemiesCount().value - 1));
    }
}

void ReleaseSpawnCounts(GameEntity& enemy) {
    GameEntity* spawnPoint = enemy.hasSpawnPointId() ? enemy.spawnPointId().instance.Get() : nullptr;
    if (spawnPoint == nullptr) {
        return;
    }
    if (spawnPoint->hasSpawnCount()) {
        spawnPoint->ReplaceSpawnCount(std::max(0, spawnPoint->spawnCount().value - 1));
    }
    const SceneObjectEntity* stageBinding = spawnPoint->hasStageId() ? spawnPoint->stageId().goe : nullptr;
    GameEntity* stage = stageBinding != nullptr ? stageBinding->Entity() : nullptr;
    if (stage != nullptr && stage->hasStageEnemyCount()) {
        stage->ReplaceStageEnemyCount(std::max(0, stage->stageEnemyCount().value - 1));
    }
}

} // namespace Quillon
