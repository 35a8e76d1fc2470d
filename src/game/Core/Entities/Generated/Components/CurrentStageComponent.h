// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct CurrentStageComponent final : IComponent {
    int index{};
    EntityRef<GameEntity> entity;

    void Assign(int newIndex, const EntityRef<GameEntity>& newEntity) {
        index = newIndex;
        entity = newEntity;
    }
};

} // namespace Quillon
