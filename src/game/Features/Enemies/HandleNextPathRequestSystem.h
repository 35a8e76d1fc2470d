#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Sends an enemy whose building needs no more attacking on along one of that building's onward
// routes, from its first element. With no usable onward route the enemy stays where it stands
// until it is recycled as stuck.
class HandleNextPathRequestSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit HandleNextPathRequestSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;
};

} // namespace Quillon
