/*
 * Lookups on enemy routes, where a route is an entity listing scene bindings that lead to its
 * elements. Every other path query here rests on PathTarget, which turns a broken or missing link
 * into null, so callers test one result instead of each step.
 */
#include "game/Features/Enemies/EnemyPathQueries.h"

#include "game/Core/Entities/Generated/Components/EnemyPathComponent.h"
#include "game/Core/Entities/Generated/Components/TransformComponent.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/app/Random.h"
#include "platform/scene/Transform.h"

namespace Quillon {

GameEntity* PathTarget(const GameEntity& path, int index) {
    if (!path.hasEnemyPath() || index < 0) {
        return nullptr;
    }
    const auto& targets = path.enemyPath().targets;
    if (static_cast<std::size_t>(index) >= targets.size() || targets[index] == nullptr) {
        return nullptr;
    }
    return targets[index]->Entity();
}

GameEntity* PathTargetBuilding(const GameEntity& path) {
    if (!path.hasEnemyPath() || path.enemyPath().targets.empty()) {
        return nullptr;
    }
    // The list is not empty here, so the last index is valid; with 4 targets it is 3.
    GameEntity* last = PathTarget(path, static_cast<int>(path.enemyPath().targets.size()) - 1);
    return last != nullptr && last->isBuilding() ? last : nullptr;
}

bool IsUsablePath(const GameEntity& path) {
    return PathTargetBuilding(path) != nullptr;
}

std::optional<glm::vec3> EntityPosition(const GameEntity& entity) {
    if (!entity.hasTransform() || entity.transform().instance == nullptr) {
        return std::nullopt;
    }
    return entity.transform().instance->position();
}

namespace {
GameEntity* UsableEntity(const SceneObjectEntity* binding) {
    GameEntity* path = binding != nullptr ? binding->Entity() : nullptr;
    return path != nullptr && IsUsablePath(*path) ? path : nullptr;
}
} // namespace

GameEntity* DrawUsablePath(const std::vector<SceneObjectEntity*>& paths) {
    int usable = 0;
    for (const SceneObjectEntity* binding : paths) {
        usable += UsableEntity(binding) != nullptr ? 1 : 0;
    }
    if (usable == 0) {
        return nullptr;
    }
    // The pick counts usable paths, not list positions. For a usable A, an unusable B and a usable
    // C, a pick of 1 drops to 0 at A, stays there at B because the null test comes first, and
    // returns C.
    int pick = Random::Range(0, usable);
    for (const SceneObjectEntity* binding : paths) {
        if (GameEntity* path = UsableEntity(binding); path != nullptr && pick-- == 0) {
            return path;
        }
    }
    return nullptr;
}

} // namespace Quillon
