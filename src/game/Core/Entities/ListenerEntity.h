#pragma once

#include "platform/ecs/EntityRef.h"

namespace Quillon {

// A view listens through an entity of its own that carries its listener component. Destroying the
// view destroys that entity too, or the entity would keep calling a destroyed behaviour.
template <class TEntity>
void DestroyListenerEntity(EntityRef<TEntity>& listener) {
    if (TEntity* entity = listener.Get()) {
        entity->Destroy();
    }
    listener = EntityRef<TEntity>();
}

} // namespace Quillon
