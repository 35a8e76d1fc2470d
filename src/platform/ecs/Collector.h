#pragma once

#include "platform/ecs/Group.h"

#include <span>
#include <utility>
#include <vector>

namespace Quillon {

// Remembers, from its activation on, every entity that entered (or left) one or more groups,
// each entity once, in the order first seen. It retains what it holds, so a collected entity
// that is destroyed does not go back to the pool (and come back as another one) until the
// collector lets go.
template <class TEntity>
class Collector final : private IGroupObserver<TEntity> {
public:
    Collector(Group<TEntity>& group, GroupEvent event) : Collector(std::vector{&group}, std::vector{event}) {}

    Collector(std::vector<Group<TEntity>*> groups, std::vector<GroupEvent> events)
        : _groups(std::move(groups)), _events(std::move(events)) {
        if (_groups.size() != _events.size()) {
            throw EcsException("Invalid collector: " + std::to_string(_groups.size()) + " groups and " +
                                   std::to_string(_events.size()) + " group events.",
                               "A collector needs one group event per group.");
        }
        // A collector made after its groups made room gets as much.
        for (Group<TEntity>* group : _groups) {
            OnGroupReserved(*group, group->capacity(), group->slotCapacity());
        }
        Activate();
    }

    Collector(Collector&& other) noexcept(false)
        : _groups(std::move(other._groups)), _events(std::move(other._events)) {
        bool wasActive = other._active;
        other.DeactivateFrom(_groups);
        for (TEntity* entity : other._collected) {
            if (other._retains.Holds(entity->slot())) {
                Collect(*entity);
            }
        }
        other.ReleaseAll();
        if (wasActive) {
            Activate();
        }
    }

    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    Collector& operator=(Collector&&) = delete;

    ~Collector() { Deactivate(); }

    void Activate() {
        if (_active) {
            return;
        }
        for (Group<TEntity>* group : _groups) {
            group->AddObserver(this);
        }
        _active = true;
    }

    // Stops collecting and lets go of everything collected.
    void Deactivate() {
        DeactivateFrom(_groups);
        ClearCollectedEntities();
    }

    int count() const { return static_cast<int>(_collected.size()); }
    std::span<TEntity* const> collectedEntities() const { return {_collected.data(), _collected.size()}; }

    void ClearCollectedEntities() { ReleaseAll(); }

    // Whether the entity is collected and not yet taken.
    bool Holds(const TEntity& entity) const { return _retains.Holds(entity.slot()); }

    // Passes the collected entities that `keep` accepts on to `owner`, with the collector's retain,
    // then lets go of the rest. `keep` may throw: everything is released and the collector is empty.
    template <class Keep>
    void TakeCollectedEntities(std::vector<TEntity*>& kept, RetainSet& owner, Keep&& keep) {
        struct ReleaseRest {
            Collector* collector;
            ~ReleaseRest() { collector->ReleaseAll(); }
        } releaseRest{this};
        kept.reserve(_collected.capacity());
        // By index: a filter that changes entities may collect more while we walk.
        for (std::size_t i = 0; i < _collected.size(); ++i) {
            TEntity* entity = _collected[i];
            if (_retains.Holds(entity->slot()) && keep(*entity)) {
                entity->HandOver(_retains, owner);
                kept.push_back(entity);
            }
        }
    }

private:
    void DeactivateFrom(const std::vector<Group<TEntity>*>& groups) {
        if (!_active) {
            return;
        }
        for (Group<TEntity>* group : groups) {
            group->RemoveObserver(this);
        }
        _active = false;
    }

    // Entities handed over are no longer held and are skipped. Releasing can hand an entity back
    // to the pool, never to user code, so nothing collects while this runs.
    void ReleaseAll() {
        std::swap(_releasing, _collected);
        for (TEntity* entity : _releasing) {
            if (_retains.Holds(entity->slot())) {
                entity->Release(_retains);
            }
        }
        _releasing.clear();
    }

    bool Wants(const Group<TEntity>& group, GroupEvent event) const {
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            if (_groups[i] == &group && (_events[i] == event || _events[i] == GroupEvent::AddedOrRemoved)) {
                return true;
            }
        }
        return false;
    }

    void Collect(TEntity& entity) {
        if (_retains.Holds(entity.slot())) {
            return;
        }
        entity.Retain(_retains);
        _collected.push_back(&entity);
    }

    void OnEntityAdded(Group<TEntity>& group, TEntity& entity, int, IComponent*) override {
        if (Wants(group, GroupEvent::Added)) {
            Collect(entity);
        }
    }

    void OnEntityRemoved(Group<TEntity>& group, TEntity& entity, int, IComponent*) override {
        if (Wants(group, GroupEvent::Removed)) {
            Collect(entity);
        }
    }

    // Removed then added: either wish collects it, once.
    void OnEntityReplaced(Group<TEntity>& group, TEntity& entity, int, IComponent*, IComponent*) override {
        if (Wants(group, GroupEvent::Removed) || Wants(group, GroupEvent::Added)) {
            Collect(entity);
        }
    }

    bool ReadsComponents() const override { return false; }

    // Every member of every group may be collected in one pass.
    void OnGroupReserved(Group<TEntity>&, int entities, int slots) override {
        std::size_t room = 0;
        for (Group<TEntity>* group : _groups) {
            room += static_cast<std::size_t>(std::max(entities, group->count()));
        }
        _collected.reserve(room);
        _releasing.reserve(room);
        _retains.Reserve(slots);
    }

    std::vector<Group<TEntity>*> _groups;
    std::vector<GroupEvent> _events;
    std::vector<TEntity*> _collected;
    std::vector<TEntity*> _releasing;
    RetainSet _retains{this};
    bool _active = false;
};

} // namespace Quillon
