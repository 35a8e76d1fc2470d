#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quillon {

class Collider;
class Contexts;
class EnemyConfig;
class FrameTimer;
class GameEntity;
class SceneObjectEntity;
class TurretConfig;
template <class TEntity>
class Group;

// Every step, turns each turret's cannon toward the nearest enemy in its detection radius.
class TurretDetectShootTargetSystem final : public IExecuteSystem, public IInjectable {
public:
    static constexpr int kDetectColliderCount = 100;

    explicit TurretDetectShootTargetSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    // The binding of the enemy nearest to `position`; the first reported wins a tie.
    SceneObjectEntity* FindClosestTarget(glm::vec3 position, float radius);

    Group<GameEntity>& _turrets;
    std::vector<GameEntity*> _buffer;
    std::vector<Collider*> _detectColliders;
    TurretConfig* _turretConfig = nullptr;
    EnemyConfig* _enemyConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
