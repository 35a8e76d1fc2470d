// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"

namespace Quillon {

class EnemyStep;
class GameEntity;

// Called once per rendered frame when the entity it is registered on gains or replaces EnemyStep.
class IEnemyStepListener {
public:
    virtual void OnEnemyStep(GameEntity& entity, EnemyStep* step, const EntityRef<GameEntity>& elevation) = 0;

protected:
    ~IEnemyStepListener() = default;
};

} // namespace Quillon
