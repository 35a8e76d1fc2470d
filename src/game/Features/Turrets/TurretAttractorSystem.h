#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Collider;
class Contexts;
class EnemyConfig;
class GameEntity;
template <class TEntity>
class Group;

// During Gameplay, lures enemies without a target that pass a turret, up to its capacity: they
// take the turret as their target and walk to it.
class TurretAttractorSystem final : public IExecuteSystem, public IInjectable {
public:
    static constexpr int kEnemyColliderCount = 2000;

    explicit TurretAttractorSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    void Lure(GameEntity& turret, int capacity);

    Contexts& _contexts;
    Group<GameEntity>& _turrets;
    std::vector<GameEntity*> _buffer;
    std::vector<Collider*> _enemyColliders;
    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
