/*
 * Carries poses one way, from rigid bodies to entities: each run refreshes the list of entities
 * that have a body and overwrites their position, rotation and velocity.
 */
#include "game/Features/Physics/SyncRigidbodySystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "platform/physics/Rigidbody.h"

namespace Quillon {

SyncRigidbodySystem::SyncRigidbodySystem(Contexts& contexts)
    : _group(contexts.game->GetGroup(GameMatcher::RigidBody())) {}

void SyncRigidbodySystem::Execute() {
    // The loop walks this member list, not the group, while it replaces components.
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        Rigidbody* body = entity->rigidBody().value;
        entity->ReplacePosition(body->position());
        entity->ReplaceRotation(body->rotation());
        entity->ReplaceVelocity(body->velocity());
    }
}

} // namespace Quillon
