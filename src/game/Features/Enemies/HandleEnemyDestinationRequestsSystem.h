#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// In Gameplay, sends an enemy on the navmesh to the point it is asked to walk to (a turret's
// lure); its stored path stays for the way back.
class HandleEnemyDestinationRequestsSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit HandleEnemyDestinationRequestsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
