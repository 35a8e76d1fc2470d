#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Quillon {

class GameContext;

// The enemies bound to a building through their AttackTarget.
class BuildingAttackers {
public:
    explicit BuildingAttackers(GameContext& game);

    // Lets go of every enemy whose target has fallen (Dead) or is out of play (Safe): it stops
    // attacking, goes back to its stored path when the target is a turret and asks for an onward
    // route otherwise, and forgets the target. An enemy whose target entity is gone is left alone.
    void ReleaseFromFallenTargets();

private:
    GameContext& _game;
    Group<GameEntity>& _enemiesWithTarget;
    std::vector<GameEntity*> _enemies;
};

// Both counts back to zero, on a building that has them. Its enemies are released at the same
// time, so no later death or recycling takes a count below zero.
void ResetBuildingCounts(GameEntity& building);

} // namespace Quillon
