#pragma once

#include "platform/ecs/Context.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

// Destroys every entity of a group in the cleanup phase: one-pass request entities.
template <class TEntity>
class DestroyEntitiesCleanupSystem : public ICleanupSystem {
public:
    explicit DestroyEntitiesCleanupSystem(Group<TEntity>& group) : _group(group) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (TEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<TEntity>& _group;
    std::vector<TEntity*> _buffer;
};

// Destroys, in the cleanup phase, every entity holding the component that its event systems have
// delivered: one made after they ran this pass (by a listener, say) stays for the next pass, so
// it is heard once rather than never.
template <class TEntity>
class DestroyDeliveredEntitiesCleanupSystem : public ICleanupSystem {
public:
    DestroyDeliveredEntitiesCleanupSystem(Context<TEntity>& context, int index)
        : _context(context), _group(context.GetGroup(Matcher::AllOf({index}))), _index(index) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (TEntity* entity : _buffer) {
            if (!_context.IsPendingDelivery(_index, *entity)) {
                entity->Destroy();
            }
        }
    }

private:
    Context<TEntity>& _context;
    Group<TEntity>& _group;
    int _index;
    std::vector<TEntity*> _buffer;
};

// Removes one component from every entity of a group in the cleanup phase: one-pass requests
// that sit on lasting entities.
template <class TEntity>
class RemoveComponentCleanupSystem : public ICleanupSystem {
public:
    RemoveComponentCleanupSystem(Group<TEntity>& group, int index) : _group(group), _index(index) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (TEntity* entity : _buffer) {
            entity->RemoveComponent(_index);
        }
    }

private:
    Group<TEntity>& _group;
    int _index;
    std::vector<TEntity*> _buffer;
};

} // namespace Quillon
