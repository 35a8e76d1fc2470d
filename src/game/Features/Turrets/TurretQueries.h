#pragma once

namespace Quillon {

class Collider;
class GameEntity;
class Transform;

// A turret the turret systems work on: neither dead nor safe, and with a detection sphere to look
// in. A turret without one is left out on its own; the others go on.
bool IsTurretInService(const GameEntity& turret);

// The live enemy a query's collider answers for, through its scene binding; null for scenery, for
// other kinds of entity and for a body whose entity is gone.
GameEntity* BoundEnemyOf(const Collider& collider);

// The transform of the scene object bound to `entity`; null when it has none.
Transform* BoundTransformOf(const GameEntity& entity);

// The cannon transform of a turret; null when it has none.
Transform* CannonOf(const GameEntity& turret);

} // namespace Quillon
