/*
 * Switches an enemy's model, hit collider and agent radius between a waiting and a started state.
 * Awake has to run before OnEntityCreated, because it records the authored radius that the waiting
 * state overwrites and OnStarted puts back.
 */
#include "game/Features/Enemies/EnemyBehaviour.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(EnemyBehaviour, field("view", &EnemyBehaviour::view),
                field("hitCollider", &EnemyBehaviour::hitCollider))

void EnemyBehaviour::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    if (_agent != nullptr) {
        // Read once, before the radius is set to 0.1; a later read could return the thin value and
        // the enemy would never regain its full size.
        _agentRadius = _agent->radius();
    }
}

void EnemyBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) {
    _contexts = &contexts;
    GameEntity* entity = goe.Entity();
    if (entity == nullptr) {
        return;
    }
    entity->AddEnemyRemovedListener(static_cast<IEnemyRemovedListener*>(this));
    entity->AddStartedListener(static_cast<IStartedListener*>(this));
    // A reused body may still be shown and shootable from its last use, so the waiting state is
    // set explicitly.
    ShowView(false);
    EnableHitCollider(false);
    if (_agent != nullptr) {
        _agent->radius(kWaitingAgentRadius);
    }
}

void EnemyBehaviour::OnStarted(GameEntity&) {
    EnableHitCollider(true);
    ShowView(true);
    if (_agent != nullptr) {
        _agent->radius(_agentRadius);
    }
}

void EnemyBehaviour::OnEnemyRemoved(GameEntity&) {
    // Outside Gameplay the model stays visible when the enemy is removed.
    if (_contexts != nullptr && InGameplay(*_contexts)) {
        ShowView(false);
    }
}

void EnemyBehaviour::ShowView(bool shown) {
    if (SceneObject* model = view.get()) {
        model->SetActive(shown);
    }
}

void EnemyBehaviour::EnableHitCollider(bool enabled) {
    if (Collider* collider = hitCollider.get()) {
        collider->enabled(enabled);
    }
}

} // namespace Quillon
