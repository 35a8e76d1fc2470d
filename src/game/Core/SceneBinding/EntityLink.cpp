/*
 * Stores a checked entity handle in a scene object's untyped link slot and reads it back.
 */
#include "game/Core/SceneBinding/EntityLink.h"

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/SceneObject.h"

#include <any>

namespace Quillon {

void LinkEntity(SceneObject& object, GameEntity& entity) {
    object.entityLink(EntityRef<GameEntity>(&entity));
}

void UnlinkEntity(SceneObject& object) {
    object.entityLink({});
}

GameEntity* LinkedEntity(const SceneObject& object) {
    // The pointer form of any_cast yields null for an empty or differently typed link instead of
    // throwing.
    const auto* link = std::any_cast<EntityRef<GameEntity>>(&object.entityLink());
    return link != nullptr ? link->Get() : nullptr;
}

} // namespace Quillon
