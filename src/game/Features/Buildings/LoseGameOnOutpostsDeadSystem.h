#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// The round is lost when the current sector's last hideout falls: the result becomes Failure, then
// the state GameOver. Only during Gameplay and while no result is set, so a won round stays won.
class LoseGameOnOutpostsDeadSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit LoseGameOnOutpostsDeadSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> sectors) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
