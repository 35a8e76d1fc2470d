#pragma once

#include "game/Core/Entities/Generated/Listeners/IEnemyRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IStartedListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Collider;
class NavMeshAgent;

// The body of an enemy: hidden, unshootable and thin until it is started, then shown with its
// agent at full radius. Every take from the pool starts hidden again.
class EnemyBehaviour final : public Behaviour,
                             public ISceneObjectExtender,
                             public IStartedListener,
                             public IEnemyRemovedListener {
public:
    static constexpr float kWaitingAgentRadius = 0.1f;

    // Designer fields: the visible model and the collider shots hit.
    Ref<SceneObject> view;
    Ref<Collider> hitCollider;

    void Awake() override;
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}

    void OnStarted(GameEntity& entity) override;
    void OnEnemyRemoved(GameEntity& entity) override;

    float agentRadius() const { return _agentRadius; }

private:
    void ShowView(bool shown);
    void EnableHitCollider(bool enabled);

    Contexts* _contexts = nullptr;
    NavMeshAgent* _agent = nullptr;
    float _agentRadius = 0.0f;
};

} // namespace Quillon
