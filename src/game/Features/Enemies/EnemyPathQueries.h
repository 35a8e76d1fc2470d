#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Quillon {

class GameEntity;
class SceneObjectEntity;

// The entity of a path's element at `index`: null when the entity has no EnemyPath, the index is
// outside its targets, or the element's binding is missing or has no entity.
GameEntity* PathTarget(const GameEntity& path, int index);

// The building a path leads to (its last element); null when the path has none.
GameEntity* PathTargetBuilding(const GameEntity& path);

// A path enemies may be sent along: it lists its elements and ends at a building.
bool IsUsablePath(const GameEntity& path);

// Where a path element, spawn point or enemy stands: its transform's position; none without one.
std::optional<glm::vec3> EntityPosition(const GameEntity& entity);

// One of the usable paths among the bindings, drawn uniformly with the engine's random numbers;
// null when none is usable.
GameEntity* DrawUsablePath(const std::vector<SceneObjectEntity*>& paths);

} // namespace Quillon
