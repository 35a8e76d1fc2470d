#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/GameState/EnterGameStateSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Quillon {

class TimerService;

// On entering Gameplay, starts one wave chain per SpanwableEnemyType: after its initialSpawnDelay
// an EnemyTypeSpawnRequest is made from the component as it is then.
class InitializeEnemyTypesSpawnIntervalsSystem final : public EnterGameStateSystem, public IInjectable {
public:
    explicit InitializeEnemyTypesSpawnIntervalsSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    void OnEnter(GameState previous) override;

private:
    Group<GameEntity>& _spawnableTypes;
    std::vector<GameEntity*> _buffer;
    TimerService* _timerService = nullptr;
};

} // namespace Quillon
