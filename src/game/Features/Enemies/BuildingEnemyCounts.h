#pragma once

namespace Quillon {

class GameEntity;

// A building's counts of the enemies going for it and attacking it, lowered by one, never below zero
// (a count may already be 0 when a building was made safe or rebuilt meanwhile).
void LowerTargetingEnemiesCount(GameEntity& building);
void LowerAttackingEnemiesCount(GameEntity& building);

// An enemy that leaves play lets go of the building it went for: one fewer targeting it and, if
// it was attacking, one fewer attacking it. Nothing when it has no target or the target is gone.
void ReleaseAttackTarget(GameEntity& enemy);

} // namespace Quillon
