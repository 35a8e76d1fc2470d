/*
 * Holds the arithmetic that ties a stage's kill target to the enemies it can spawn. Limits come
 * from proportion times kill target, cut down by the summed spawn point limits, and the entity
 * overloads feed stage components into the plain number versions. Results are clamped so that odd
 * configuration values cannot overflow an int.
 */
#include "game/Features/Enemies/StageSpawnCapacity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {
// Truncates toward zero, and keeps designer values that are out of range or not a number from
// turning into undefined conversions.
int TruncateToInt(float value) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // As a float INT_MAX rounds up to 2147483648, which no longer fits an int, so the equal case
    // must be caught too.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
} // namespace

int StageDeploymentLimit(float proportion, int killTarget) {
    return TruncateToInt(proportion * static_cast<float>(killTarget));
}

bool IsStageSpawnCapReached(float proportion, int killTarget, int stageEnemyCount) {
    // Compares without truncating: 0.75 x 10 is 7.5, so a count of 7 passes and 8 is capped, while
    // StageDeploymentLimit gives 7. Spawning can therefore reach the limit before the cap stops
    // it.
    return proportion * static_cast<float>(killTarget) < static_cast<float>(stageEnemyCount);
}

int SpreadDeploymentKillTarget(float proportion, int spawnPointLimitSum) {
    // With proportion 0.75 and limits adding up to 20, this is 1.25 x 20 = 25.
    return TruncateToInt((2.0f - proportion) * static_cast<float>(spawnPointLimitSum));
}

int DeployableEnemyCount(float proportion, int killTarget, int spawnPointLimitSum) {
    return std::max(0, std::min(StageDeploymentLimit(proportion, killTarget), spawnPointLimitSum));
}

int EffectiveKillTarget(float proportion, int killTarget, int spawnPointLimitSum) {
    return std::max(0,
                    std::min(killTarget, DeployableEnemyCount(proportion, killTarget, spawnPointLimitSum)));
}

int SpawnPointLimitSum(const GameEntity& stage) {
    if (!stage.hasEnemySpawnPoints()) {
        return 0;
    }
    // Summed in a wider type, since several large limits could overflow an int; the result is
    // clamped on return.
    long long sum = 0;
    for (const SceneObjectEntity* binding : stage.enemySpawnPoints().goes) {
        const GameEntity* spawnPoint = binding != nullptr ? binding->Entity() : nullptr;
        if (spawnPoint == nullptr) {
            continue;
        }
        if (!spawnPoint->hasSpawnCountMax()) {
            // One unlimited spawn point makes the whole stage unlimited, so the sum so far no
            // longer matters.
            return kNoSpawnPointLimit;
        }
        sum += std::max(0, spawnPoint->spawnCountMax().value);
    }
    return static_cast<int>(std::min<long long>(sum, kNoSpawnPointLimit));
}

int EffectiveKillTarget(const GameEntity& stage, float proportion) {
    if (!stage.hasStageKillTarget()) {
        return 0;
    }
    return EffectiveKillTarget(proportion, stage.stageKillTarget().value, SpawnPointLimitSum(stage));
}

} // namespace Quillon
