#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;

// During Gameplay, sets AliveEnemiesCount on the game board to the number of enemies in the level,
// risen or still underground, on every step.
class CountAliveEnemiesSystem final : public IExecuteSystem {
public:
    explicit CountAliveEnemiesSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    Group<GameEntity>& _enemies;
};

} // namespace Quillon
