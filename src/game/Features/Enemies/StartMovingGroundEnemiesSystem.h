#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Enemies that start above ground walk at once (underground ones after they rise).
class StartMovingGroundEnemiesSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit StartMovingGroundEnemiesSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;
};

} // namespace Quillon
