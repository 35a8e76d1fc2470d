#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaContext.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"

namespace Quillon {

// The Meta entity through which a view hears every game-state change (destroy it with the view,
// DestroyListenerEntity).
inline MetaEntity* GameStateListenerEntity(MetaContext& meta, IAnyGameStateListener& listener) {
    MetaEntity* entity = meta.CreateEntity();
    entity->AddAnyGameStateListener(&listener);
    return entity;
}

} // namespace Quillon
