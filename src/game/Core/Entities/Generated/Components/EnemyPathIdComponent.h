// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct EnemyPathIdComponent final : IComponent {
    EntityRef<GameEntity> instance;

    void Assign(const EntityRef<GameEntity>& newInstance) { instance = newInstance; }
};

} // namespace Quillon
