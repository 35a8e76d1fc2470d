#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Animator;
class NavMeshObstacle;

// A gate in the enemies' way: its navmesh obstacles are open until play starts and closed during
// play, so routes go round it; when it dies it opens for good: `toDisable` goes away, the animator
// gets "Open" and the obstacles open again.
class GateBehaviour final : public Behaviour,
                            public ISceneObjectExtender,
                            public IDeadListener,
                            public IAnyGameStateListener {
public:
    std::vector<Ref<SceneObject>> toDisable;

    void Awake() override;
    void OnDestroy() override;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;

    void OnDead(GameEntity& entity) override;
    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

    const std::vector<Ref<NavMeshObstacle>>& obstacles() const { return _obstacles; }

private:
    static int OpenTrigger();
    void EnableObstacles(bool enabled);

    std::vector<Ref<NavMeshObstacle>> _obstacles;
    Ref<Animator> _animator;
    EntityRef<GameEntity> _entity;
    EntityRef<MetaEntity> _stateListener;
};

} // namespace Quillon
