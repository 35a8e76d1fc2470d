// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/SceneBinding/CollisionEventType.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

class GameEntity;

struct TriggerComponent final : IComponent {
    EntityRef<GameEntity> detectorEntity;
    EntityRef<GameEntity> triggerEntity;
    CollisionEventType eventType{};

    void Assign(const EntityRef<GameEntity>& newDetectorEntity, const EntityRef<GameEntity>& newTriggerEntity,
                CollisionEventType newEventType) {
        detectorEntity = newDetectorEntity;
        triggerEntity = newTriggerEntity;
        eventType = newEventType;
    }
};

} // namespace Quillon
