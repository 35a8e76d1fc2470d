#pragma once

namespace Quillon {

class PhysicsWorld;

// The game's physics layers. Scenes and templates name them by number ("layer": 9), configuration
// assets by mask (1 << layer).
namespace GameLayers {
constexpr int Default = 0; // solid scenery and walls
constexpr int IgnoreRaycast = 2;
constexpr int Ground = 8;
constexpr int Enemy = 9;      // enemy bodies: they meet triggers and queries, never each other or solids
constexpr int Building = 10;  // buildings, gates and turrets
constexpr int Explosive = 11; // explosive props and loose debris
constexpr int Route = 12;     // route triggers: path points and the arrival triggers of buildings
constexpr int EnemyHit = 13;  // what shots hit on an enemy: found by queries only, meets nothing
constexpr int Gun = 14;       // the player's gun: drawn by the gun camera only, no colliders

// Names the layers above ("Ground", "Enemy", "Building", "Explosive", "Route", "EnemyHit", "Gun") and
// sets the collision matrix: enemy bodies and route triggers meet only each other and hit
// colliders meet nothing, so a crowd makes no enemy-enemy or enemy-solid pairs and one pair per
// enemy and trigger (shots, explosions and detection find enemies by query); every other layer
// pair still meets.
void Apply(PhysicsWorld& world);
} // namespace GameLayers

} // namespace Quillon
