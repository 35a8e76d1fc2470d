#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// In Gameplay, gives an enemy on the navmesh one of the paths stored on the element it heads for,
// drawn uniformly, and keeps it as its NavPath. Enemies with a target take no segments; an element
// without stored paths sends the enemy straight to it.
class HandleEnemyNavPathRequestsSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit HandleEnemyNavPathRequestsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
