// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct EnemySpawnRequestComponent final : IComponent {
    EntityRef<GameEntity> spawnPoint;
    EntityRef<GameEntity> path;
    EnemyType type{};
    int count{};

    void Assign(const EntityRef<GameEntity>& newSpawnPoint, const EntityRef<GameEntity>& newPath,
                EnemyType newType, int newCount) {
        spawnPoint = newSpawnPoint;
        path = newPath;
        type = newType;
        count = newCount;
    }
};

} // namespace Quillon
