#pragma once

namespace Quillon {

class GameEntity;

// Releases what an enemy holds on the building or turret it targets, as its death does: one less
// targeting, and one less attacking while it attacks. Counts never go below zero; a gone target
// is skipped.
void ReleaseAttackTargetCounts(GameEntity& enemy);

// Takes an enemy that leaves play without being killed off its spawn point's counts: one less on
// the stage its spawn point belongs to and on the spawn point itself, never below zero.
void ReleaseSpawnCounts(GameEntity& enemy);

} // namespace Quillon
