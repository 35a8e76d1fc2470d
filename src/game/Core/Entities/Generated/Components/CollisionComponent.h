// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/SceneBinding/CollisionEventType.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct Collision;
class GameEntity;

struct CollisionComponent final : IComponent {
    EntityRef<GameEntity> detectorEntity;
    EntityRef<GameEntity> colliderEntity;
    CollisionEventType eventType{};
    const Collision* collisionData{};

    void Assign(const EntityRef<GameEntity>& newDetectorEntity,
                const EntityRef<GameEntity>& newColliderEntity, CollisionEventType newEventType,
                const Collision* newCollisionData) {
        detectorEntity = newDetectorEntity;
        colliderEntity = newColliderEntity;
        eventType = newEventType;
        collisionData = newCollisionData;
    }
};

} // namespace Quillon
