// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Group.h"

#include <vector>

namespace Quillon {

// An entity that carries listeners, as it was when a change started to be delivered. A listener
// may destroy another carrier (or let its entity be reused) before that carrier's turn comes.
template <class TEntity>
struct ListenerCarrier {
    TEntity* entity;
    unsigned generation;

    bool IsLive() const { return entity->isEnabled() && entity->generation() == generation; }
};

template <class TEntity>
void CopyCarriers(Group<TEntity>& group, std::vector<ListenerCarrier<TEntity>>& buffer) {
    buffer.clear();
    for (TEntity* entity : group.GetEntities()) {
        buffer.push_back({entity, entity->generation()});
    }
}

} // namespace Quillon
