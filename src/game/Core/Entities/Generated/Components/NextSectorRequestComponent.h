// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct NextSectorRequestComponent final : IComponent {
    EntityRef<GameEntity> sector;

    void Assign(const EntityRef<GameEntity>& newSector) { sector = newSector; }
};

} // namespace Quillon
