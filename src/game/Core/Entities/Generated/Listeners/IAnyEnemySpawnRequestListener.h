// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/EntityRef.h"

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity gains or replaces EnemySpawnRequest.
class IAnyEnemySpawnRequestListener {
public:
    virtual void OnAnyEnemySpawnRequest(GameEntity& entity, const EntityRef<GameEntity>& spawnPoint,
                                        const EntityRef<GameEntity>& path, EnemyType type, int count) = 0;

protected:
    ~IAnyEnemySpawnRequestListener() = default;
};

} // namespace Quillon
