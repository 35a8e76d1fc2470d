#pragma once

namespace Quillon {

class GameEntity;

// An enemy that follows its path: it has one and an index into it, is alive and is not drawn off
// its route by a target.
bool IsEnemyOnRoute(const GameEntity& enemy);

// Whether `element` is the element of its path the enemy heads for.
bool IsCurrentPathElement(const GameEntity& enemy, const GameEntity& element);

} // namespace Quillon
