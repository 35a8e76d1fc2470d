#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Enemies/EnemyType.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Quillon {

class Contexts;
class TimerService;

// One wave of a special kind: draws a spawn point of the current stage that accepts the kind, one
// of its paths and a count, asks for the enemies, and sets the timer of the kind's next wave. The
// chain ends when there is no board or sector, or when no spawn point of the current stage takes
// the kind. A wave that comes while no stage is current (a sector change) is skipped and the chain
// goes on.
class EnemyTypeSpawnRequestHandlerSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit EnemyTypeSpawnRequestHandlerSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;

private:
    void SetNextWaveTimer(EnemyType type, glm::ivec2 countRange, glm::vec2 intervalRange);
    void KeepSpawnPointsFor(EnemyType type, const GameEntity& stage);

    Contexts& _contexts;
    TimerService* _timerService = nullptr;
    std::vector<GameEntity*> _fittingSpawnPoints;
};

} // namespace Quillon
