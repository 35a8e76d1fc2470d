/*
 * Opens and closes a gate for navigation by switching its navmesh obstacles. Awake gathers the
 * obstacles and the animator, and entity creation adds two listeners: Dead on the gate's own
 * entity and the game state on a separate Meta entity. Entering Gameplay closes a living gate, and
 * death opens it. The two listeners end in different ways, so the Meta one is destroyed
 * explicitly.
 */
#include "game/Features/Buildings/GateBehaviour.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(GateBehaviour, field("toDisable", &GateBehaviour::toDisable))

int GateBehaviour::OpenTrigger() {
    // Hashed once, at the first call, and shared by the gates.
    static const int hash = Animator::StringToHash("Open");
    return hash;
}

void GateBehaviour::Awake() {
    // Open until play starts: routes are computed on the open navmesh between load and play.
    for (NavMeshObstacle* obstacle : GetComponentsInChildren<NavMeshObstacle>(true)) {
        _obstacles.emplace_back(obstacle);
    }
    EnableObstacles(false);
    _animator = sceneObject().GetComponentInChildren<Animator>(true);
}

void GateBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.AddDeadListener(static_cast<IDeadListener*>(this));
    _entity = &entity;
    // Keeps a gate to one Meta listener if an entity is created again while the earlier listener
    // still stands.
    if (!_stateListener) {
        _stateListener = GameStateListenerEntity(*contexts.meta, *this);
    }
}

void GateBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    DestroyListenerEntity(_stateListener);
    _entity = EntityRef<GameEntity>();
}

void GateBehaviour::OnDestroy() {
    // A reset Game context destroys the entity without telling the extenders; the Meta listener
    // outlives it and must not call a destroyed gate.
    DestroyListenerEntity(_stateListener);
}

void GateBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    GameEntity* entity = _entity.Get();
    // The Dead check keeps a fallen gate open if Gameplay is entered again after its death.
    // Leaving Gameplay changes nothing, so a closed gate stays closed.
    if (current == GameState::Gameplay && entity != nullptr && !entity->isDead()) {
        EnableObstacles(true);
    }
}

void GateBehaviour::OnDead(GameEntity&) {
    for (const Ref<SceneObject>& object : toDisable) {
        if (SceneObject* target = object.get()) {
            target->SetActive(false);
        }
    }
    if (Animator* animator = _animator.get()) {
        animator->SetTrigger(OpenTrigger());
    }
    // Disabled obstacles no longer block the navmesh, so routes can lead through the gate.
    EnableObstacles(false);
}

// True closes the gate and false opens it; obstacles that no longer exist are skipped.
void GateBehaviour::EnableObstacles(bool enabled) {
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles) {
        if (NavMeshObstacle* target = obstacle.get()) {
            target->enabled(enabled);
        }
    }
}

} // namespace Quillon
