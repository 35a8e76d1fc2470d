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
        Activate();
    }

    Collector(Collector&& other) noexcept(false)
        : _groups(std::move(other._groups)), _events(std::move(other._events)) {
        bool wasActive = other._active;
        other.DeactivateFrom(_groups);
        for (TEntity* entity : other._collected) {
            Collect(*entity);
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

    void ReleaseAll() {
        // Release after clearing: a release can hand the entity back to the pool.
        std::swap(_releasing, _collected);
        for (TEntity* entity : _releasing) {
            _isCollectedBySlot[entity->slot()] = 0;
        }
        for (TEntity* entity : _releasing) {
            entity->Release(this);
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
        int slot = entity.slot();
        if (slot >= static_cast<int>(_isCollectedBySlot.size())) {
            _isCollectedBySlot.resize(slot + 1, 0);
        }
        if (_isCollectedBySlot[slot]) {
            return;
        }
        _isCollectedBySlot[slot] = 1;
        _collected.push_back(&entity);
        entity.Retain(this);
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

    std::vector<Group<TEntity>*> _groups;
    std::vector<GroupEvent> _events;
    std::vector<TEntity*> _collected;
    std::vector<TEntity*> _releasing;
    std::vector<unsigned char> _isCollectedBySlot;
    bool _active = false;
};

} // namespace Quillon
