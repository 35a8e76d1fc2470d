#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Adds each pickup collected since the last pass to the round's amounts, one pickup at a time.
class AddRoundResourceSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AddRoundResourceSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> pickups) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
