#pragma once

namespace Quillon {

class GameEntity;
class SceneObjectEntity;

// What the spawn systems ask of a spawn point. Spawn points come from stage lists of scene
// bindings, so every answer starts from a binding that may have no entity.

// The binding's live entity, or null.
GameEntity* SpawnPointEntity(const SceneObjectEntity* binding);

// SpawnCount has reached SpawnCountMax; a spawn point without them has no lifetime limit.
bool IsSpawnPointMaxReached(const GameEntity& spawnPoint);

// The spawn point's scene object exists and is active in the hierarchy.
bool IsSpawnPointActive(const GameEntity& spawnPoint);

// Active and not full: a request aimed here may spawn.
bool HasRoomToSpawn(const GameEntity& spawnPoint);

// The entity of a path drawn uniformly from the spawn point's EnemyPaths; null when it has none
// (or the drawn binding has no entity). Draws one random number when it has paths.
GameEntity* DrawSpawnPointPath(const GameEntity& spawnPoint);

} // namespace Quillon
