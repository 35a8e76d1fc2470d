#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Starts the segment toward the element an enemy now heads for: asks for one of the paths stored
// on that element. An index past the end of the path asks for nothing.
class SetNextPathDestinationSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit SetNextPathDestinationSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;
};

} // namespace Quillon
