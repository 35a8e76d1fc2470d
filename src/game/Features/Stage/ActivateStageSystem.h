#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Makes the first stage of every sector current as soon as the sector lists its stages.
class ActivateStageSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ActivateStageSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> sectors) override;
};

} // namespace Quillon
