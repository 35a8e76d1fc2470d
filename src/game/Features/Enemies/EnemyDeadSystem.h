#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Enemies/EnemyCorpses.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

#include <optional>

namespace Quillon {

class EnemyTally;

class Contexts;
class EnemyConfig;
class IObjectPoolService;

// During Gameplay, a dead enemy lets go of the building it went for, counts as a kill on its own
// stage while that stage is current, leaves a corpse and goes back to the pool.
class EnemyDeadSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit EnemyDeadSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;

private:
    void Die(GameEntity& enemy);
    void CountKill(GameEntity& enemy);
    void LeaveCorpse(GameEntity& enemy);

    Contexts& _contexts;
    IObjectPoolService* _objectPoolService = nullptr;
    EnemyConfig* _enemyConfig = nullptr;
    EnemyTally* _tally = nullptr; // optional: counts the round for the harness
    std::optional<EnemyCorpses> _corpses;
};

} // namespace Quillon
