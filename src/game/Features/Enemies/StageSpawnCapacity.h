#pragma once

#include <climits>

namespace Quillon {

class GameEntity;

// How many enemies a stage may have spawned, and so how many kills can finish it. Deployment,
// the stage's end and the level's progress all count with these, so they never disagree.

// Spawn points without a lifetime limit.
inline constexpr int kNoSpawnPointLimit = INT_MAX;

// The most enemies deployment asks for in a stage: `proportion` x `killTarget`, truncated.
int StageDeploymentLimit(float proportion, int killTarget);

// True once a stage has spawned more than `proportion` x `killTarget`: no enemy spawns for it then.
bool IsStageSpawnCapReached(float proportion, int killTarget, int stageEnemyCount);

// The kill target a stage gets when deployments are spread over every spawn point:
// (2 - proportion) x the sum of its spawn points' limits, truncated.
int SpreadDeploymentKillTarget(float proportion, int spawnPointLimitSum);

// The enemies a stage is sure to deploy: the deployment limit, and no more than its spawn points'
// lifetime limits allow (`spawnPointLimitSum`, kNoSpawnPointLimit when one has none).
int DeployableEnemyCount(float proportion, int killTarget, int spawnPointLimitSum);

// The kills that finish a stage: its kill target, or what it can deploy when that is fewer.
int EffectiveKillTarget(float proportion, int killTarget, int spawnPointLimitSum);

// The sum of SpawnCountMax over the stage's spawn points (limits below 0 count as 0);
// kNoSpawnPointLimit when one of them has no limit. Spawn points without an entity are left out.
int SpawnPointLimitSum(const GameEntity& stage);

// EffectiveKillTarget of a stage entity; 0 for a stage without StageKillTarget.
int EffectiveKillTarget(const GameEntity& stage, float proportion);

} // namespace Quillon
