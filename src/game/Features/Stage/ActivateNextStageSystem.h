#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class EnemyConfig;
class TimerService;

// Handles a NextStageRequest: the next stage of the current sector becomes current at once and
// starts `stageDelay` seconds later; after the sector's last stage it asks for the next sector
// instead, naming the sector just cleared. A sector entered without a current stage gets its first stage,
// started by the route.
class ActivateNextStageSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit ActivateNextStageSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;

private:
    static constexpr const char* kName = "ActivateNextStageSystem"; // names the system in its errors
    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
    TimerService* _timerService = nullptr;
};

} // namespace Quillon
