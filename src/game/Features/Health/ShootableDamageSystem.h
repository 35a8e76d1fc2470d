#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Lowers health by every pending damage request and marks targets that reach zero. Every request
// is destroyed once read, whatever became of its target.
class ShootableDamageSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ShootableDamageSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;
};

} // namespace Quillon
