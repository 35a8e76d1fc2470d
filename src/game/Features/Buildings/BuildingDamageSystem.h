#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;
class EnemyConfig;
class FrameTimer;

// During Gameplay, lowers the health of every building with enough attackers by `enemyDamagePerSec`
// per attacker per second, and marks it Dead at zero. Fewer than `minEnemyCountAbleToDmg` attackers
// do nothing. Reads: buildings (not Dead, not Safe) with Health and AttackingEnemiesCount.
// Writes: Health, Dead.
class BuildingDamageSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit BuildingDamageSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
    Group<GameEntity>& _buildings;
    std::vector<GameEntity*> _buildingBuffer;
};

} // namespace Quillon
