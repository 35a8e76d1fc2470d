#pragma once

#include "platform/ecs/EcsException.h"

namespace Quillon {

// A reference to an entity that knows when the entity has been destroyed, or destroyed and
// reused for something else: components store these, never bare pointers.
template <class TEntity>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(TEntity* entity) : _entity(entity), _generation(entity != nullptr ? entity->generation() : 0) {}

    TEntity* Get() const {
        return _entity != nullptr && _entity->isEnabled() && _entity->generation() == _generation ? _entity
                                                                                                  : nullptr;
    }

    explicit operator bool() const { return Get() != nullptr; }

    TEntity* operator->() const {
        TEntity* entity = Get();
        if (entity == nullptr) {
            throw EcsException("Cannot use an entity reference: the entity is gone.",
                               "Check the reference before using it: the entity was destroyed.");
        }
        return entity;
    }
    TEntity& operator*() const { return *operator->(); }

    bool operator==(const EntityRef& other) const { return Get() == other.Get(); }
    bool operator==(const TEntity* entity) const { return Get() == entity; }

private:
    TEntity* _entity = nullptr;
    unsigned _generation = 0;
};

} // namespace Quillon
