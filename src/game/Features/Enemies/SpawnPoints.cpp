/*
 * Answers whether a spawn point can take another enemy and which path that enemy should follow.
 * HasRoomToSpawn joins the active and limit checks; the path draw goes through the same
 * null-tolerant binding lookup as the spawn points themselves.
 */
#include "game/Features/Enemies/SpawnPoints.h"

#include "game/Core/Entities/Generated/Components/EnemyPathsComponent.h"
#include "game/Core/Entities/Generated/Components/SceneObjectComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnCountComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnCountMaxComponent.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/app/Random.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

GameEntity* SpawnPointEntity(const SceneObjectEntity* binding) {
    return binding != nullptr ? binding->Entity() : nullptr;
}

bool IsSpawnPointMaxReached(const GameEntity& spawnPoint) {
    // Both components are needed for a limit to apply. With a maximum of 3, the third spawn fills
    // the spawn point, and a maximum of 0 means it is full from the start.
    return spawnPoint.hasSpawnCount() && spawnPoint.hasSpawnCountMax() &&
           spawnPoint.spawnCount().value >= spawnPoint.spawnCountMax().value;
}

bool IsSpawnPointActive(const GameEntity& spawnPoint) {
    return spawnPoint.hasSceneObject() && spawnPoint.sceneObject().instance != nullptr &&
           spawnPoint.sceneObject().instance->activeInHierarchy();
}

bool HasRoomToSpawn(const GameEntity& spawnPoint) {
    return IsSpawnPointActive(spawnPoint) && !IsSpawnPointMaxReached(spawnPoint);
}

GameEntity* DrawSpawnPointPath(const GameEntity& spawnPoint) {
    if (!spawnPoint.hasEnemyPaths() || spawnPoint.enemyPaths().list.empty()) {
        return nullptr;
    }
    const auto& paths = spawnPoint.enemyPaths().list;
    // The upper bound is exclusive, so three paths give 0, 1 or 2, each a valid index; the empty
    // list was ruled out above.
    const int drawn = Random::Range(0, static_cast<int>(paths.size()));
    return SpawnPointEntity(paths[static_cast<std::size_t>(drawn)]);
}

} // namespace Quillon
