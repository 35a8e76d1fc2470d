#pragma once

#include "platform/ecs/ReactiveSystem.h"

#include "game/Core/Entities/Generated/Game/GameEntity.h"

namespace Quillon {

class Contexts;

// A sector change during Gameplay sends the waiting helicopter on: the stop it waits at is
// completed and released, the time scale glides back to 1 and the player's own path pauses. When
// the helicopter waits nowhere (it is still flying to a stop), the next stop is to be skipped.
class ResumeHelicopterPathSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ResumeHelicopterPathSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
