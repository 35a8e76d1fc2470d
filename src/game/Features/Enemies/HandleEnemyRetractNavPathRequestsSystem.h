#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// In Gameplay, sends a living enemy on the navmesh back along the path it last got. An enemy
// whose segment had no stored path asks for its segment again.
class HandleEnemyRetractNavPathRequestsSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit HandleEnemyRetractNavPathRequestsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
