#include "game/Features/Enemies/RecycleInvalidEnemiesSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/Enemies/EnemyCounts.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

RecycleInvalidEnemiesSystem::RecycleInvalidEnemiesSystem(Contexts& contexts)
    : _contexts(contexts), _enemies(contexts.game->GetGroup(GameMatcher::Enemy())) {}

void RecycleInvalidEnemiesSystem::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
    _tally = container.TryResolve<EnemyTally>();
}

bool RecycleInvalidEnemiesSystem::IsStuck(const GameEntity& enemy) {
    if (!enemy.isStarted() || enemy.isDead() || !enemy.hasSceneObject() ||
        enemy.sceneObject().instance == nullptr) {
        return false;
    }
    const NavMeshAgent* agent = AgentOf(enemy);
    if (agent == nullptr) {
        return false;
    }
    if (!enemy.hasNavPath()) {
        // Never given a path: only an agent the spawn could not put on the navmesh is lost.
        return !agent->isOnNavMesh();
    }
    return agent->pathStatus() == NavMeshPathStatus::PathInvalid ||
           (!enemy.hasAttackTarget() && agent->hasFinishedPath());
}

void RecycleInvalidEnemiesSystem::Execute() {
    if (!InGameplay(_contexts)) {
        return;
    }
    _enemies.GetEntities(_buffer);
    for (GameEntity* enemy : _buffer) {
        // Returning a body destroys only that body's entity, so the rest of the buffer stays valid.
        if (!IsStuck(*enemy)) {
            continue;
        }
        ReleaseAttackTargetCounts(*enemy);
        ReleaseSpawnCounts(*enemy);
        if (_tally != nullptr) {
            _tally->CountRecycled(*enemy);
        }
        SceneObject& body = *enemy->sceneObject().instance;
        const EntityRef<GameEntity> taken(enemy);
        _objectPoolService->Destroy(body);
        // A body no pool made goes at the end of the frame; its entity must not count again before.
        if (taken.Get() != nullptr) {
            if (auto* binding = body.GetComponent<SceneObjectEntity>()) {
                binding->DestroyEntity();
            }
        }
    }
    _buffer.clear();
}

} // namespace Quillon
