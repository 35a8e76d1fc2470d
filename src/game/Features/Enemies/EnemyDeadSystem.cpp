#include "game/Features/Enemies/EnemyDeadSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyCounts.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Stage/StageBindings.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

EnemyDeadSystem::EnemyDeadSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          Matcher::AllOf({GameMatcher::Enemy(), GameMatcher::Dead()}).Added())),
      _contexts(contexts) {}

void EnemyDeadSystem::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _tally = container.TryResolve<EnemyTally>();
    // Injected once per list the system is in: the corpses' take records must survive that.
    if (!_corpses) {
        _corpses.emplace(_contexts, *_objectPoolService, container.Resolve<TimerService>());
    }
}

bool EnemyDeadSystem::Filter(GameEntity& entity) {
    return entity.isEnemy() && entity.isDead();
}

void EnemyDeadSystem::Execute(std::span<GameEntity* const> enemies) {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return; // such a body stays until the level is unloaded
    }
    for (GameEntity* enemy : enemies) {
        // An earlier death of the batch may have taken this body already.
        if (enemy->isEnabled() && enemy->isEnemy()) {
            Die(*enemy);
        }
    }
}

void EnemyDeadSystem::Die(GameEntity& enemy) {
    if (enemy.hasNavAgent() && enemy.navAgent().instance != nullptr) {
        enemy.navAgent().instance->enabled(false);
    }
    ReleaseAttackTargetCounts(enemy);
    CountKill(enemy);
    if (_tally != nullptr) {
        _tally->CountKilled(enemy);
    }
    LeaveCorpse(enemy);
    enemy.isEnemy(false);
    SceneObject* body = enemy.hasSceneObject() ? enemy.sceneObject().instance : nullptr;
    if (body != nullptr && !body->isDestroyed()) {
        _objectPoolService->Destroy(*body); // its binding destroys the entity
    }
    if (enemy.isEnabled()) {
        enemy.Destroy(); // no binding took it back with the body: nothing else ever would
    }
}

void EnemyDeadSystem::CountKill(GameEntity& enemy) {
    GameEntity* stage = CurrentStageEntity(*_contexts.game);
    if (stage == nullptr || !enemy.hasSpawnPointId()) {
        return;
    }
    GameEntity* spawnPoint = enemy.spawnPointId().instance.Get();
    if (spawnPoint == nullptr || !spawnPoint->hasStageId()) {
        return;
    }
    const SceneObjectEntity* spawnStage = spawnPoint->stageId().goe;
    // Enemies of an earlier stage are not counted on the current one.
    if (spawnStage == nullptr || spawnStage->Entity() != stage || !stage->hasStageKillCount()) {
        return;
    }
    stage->ReplaceStageKillCount(stage->stageKillCount().value + 1);
}

void EnemyDeadSystem::LeaveCorpse(GameEntity& enemy) {
    if (_enemyConfig->enemyCorpseTemplate.empty() || !enemy.hasTransform() ||
        enemy.transform().instance == nullptr) {
        return;
    }
    _corpses->Spawn(_enemyConfig->enemyCorpseTemplate, enemy.transform().instance->position(),
                    _enemyConfig->corpseDuration);
}

} // namespace Quillon
