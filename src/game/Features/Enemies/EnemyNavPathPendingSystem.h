#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;

// In Gameplay, every step: NavPathPending mirrors whether each enemy's agent waits for a path.
class EnemyNavPathPendingSystem final : public IExecuteSystem {
public:
    explicit EnemyNavPathPendingSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    Group<GameEntity>& _enemies;
    std::vector<GameEntity*> _buffer;
};

} // namespace Quillon
