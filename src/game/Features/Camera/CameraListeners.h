#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "platform/ecs/EntityRef.h"

namespace Quillon {

class Contexts;

// The Game entity through which a rig behaviour hears LoadShooting come and go. The Game context
// is cleared with each level, so the entity is made again on entering the main menu; while the
// previous one lives it is kept, so no behaviour ever hears one change twice.
template <class TListener>
void EnsureLoadShootingListener(GameContext& game, EntityRef<GameEntity>& listener, TListener& self) {
    if (listener) {
        return;
    }
    GameEntity* entity = game.CreateEntity();
    entity->AddAnyLoadShootingListener(static_cast<IAnyLoadShootingListener*>(&self));
    entity->AddAnyLoadShootingRemovedListener(static_cast<IAnyLoadShootingRemovedListener*>(&self));
    listener = entity;
}

} // namespace Quillon
