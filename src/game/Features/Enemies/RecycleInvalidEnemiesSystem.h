#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class EnemyTally;

class Contexts;
class IObjectPoolService;

// In Gameplay, every step: takes back enemies that can go nowhere, without a kill or a corpse.
// An enemy is stuck when its path became invalid, or when it has walked its whole path with
// nothing to attack; an enemy whose agent is off the navmesh once it is started never gets a path
// and is taken back as well. Its spawn point and that spawn point's stage count it no more, and
// its target's counts are released as a death releases them.
class RecycleInvalidEnemiesSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit RecycleInvalidEnemiesSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    static bool IsStuck(const GameEntity& enemy);

    Contexts& _contexts;
    IObjectPoolService* _objectPoolService = nullptr;
    EnemyTally* _tally = nullptr; // optional: counts the round for the harness
    Group<GameEntity>& _enemies;
    std::vector<GameEntity*> _buffer;
};

} // namespace Quillon
