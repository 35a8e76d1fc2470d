#pragma once

#include "game/Core/Entities/Generated/Listeners/IAttackingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAttackingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IMovingListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Animator;

// Runs and attacks on the body's animator: one of two run animations, chosen for each take.
class EnemyZombieAnimationBehaviour final : public Behaviour,
                                            public ISceneObjectExtender,
                                            public IAttackingListener,
                                            public IAttackingRemovedListener,
                                            public IMovingListener {
public:
    static const int RUN1;
    static const int RUN2;
    static const int ATTACK;

    // Designer field: the visible model.
    Ref<SceneObject> view;

    void Awake() override;
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}

    void OnAttacking(GameEntity& entity) override;
    void OnAttackingRemoved(GameEntity& entity) override;
    void OnMoving(GameEntity& entity) override;

    // The run trigger of this take ("Run 1" or "Run 2").
    int RUN() const { return _run; }

private:
    void Fire(int trigger);

    int _run = 0;
    Animator* _animator = nullptr;
    SceneObjectEntity* _goe = nullptr;
};

} // namespace Quillon
