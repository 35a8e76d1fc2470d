// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class EnemyStep;
class GameEntity;

struct EnemyStepComponent final : IComponent {
    EnemyStep* step{};
    EntityRef<GameEntity> elevation;

    void Assign(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation) {
        step = newStep;
        elevation = newElevation;
    }
};

} // namespace Quillon
