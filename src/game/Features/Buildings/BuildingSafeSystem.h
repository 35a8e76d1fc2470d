#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Buildings/BuildingAttackers.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// A building that became Safe is out of play: its counts go to zero and the enemies attacking or
// lured by it are released as from a dead building, so none stands at it for ever and no later
// death lowers its counts.
class BuildingSafeSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit BuildingSafeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> buildings) override;

private:
    BuildingAttackers _attackers;
};

} // namespace Quillon
