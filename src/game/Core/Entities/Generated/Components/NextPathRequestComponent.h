// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct NextPathRequestComponent final : IComponent {
    EntityRef<GameEntity> enemy;

    void Assign(const EntityRef<GameEntity>& newEnemy) { enemy = newEnemy; }
};

} // namespace Quillon
