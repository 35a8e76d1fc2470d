#pragma once

#include "platform/ecs/ComponentStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace Quillon {

// Where each entity sits in a packed array, by storage slot, up to the highest slot of a member.
class SlotPositions {
public:
    int Get(int slot) const {
        return static_cast<std::size_t>(slot) < _positions.size() ? _positions[slot] : -1;
    }

    void Set(int slot, int position) {
        if (static_cast<std::size_t>(slot) >= _positions.size()) {
            _positions.resize(std::max<std::size_t>(slot + 1, _positions.size() * 2), -1);
        }
        _positions[slot] = position;
    }

    // Room for slots below `slots` without growing.
    void Reserve(int slots) {
        if (static_cast<std::size_t>(std::max(slots, 0)) > _positions.size()) {
            _positions.resize(static_cast<std::size_t>(slots), -1);
        }
    }
    int capacity() const { return static_cast<int>(_positions.size()); }

    void Clear(int slot) {
        if (static_cast<std::size_t>(slot) < _positions.size()) {
            _positions[slot] = -1;
        }
    }

private:
    std::vector<int> _positions;
};

// A set of entities kept in ascending creation-index order, which is the order every group and
// context hands out. Membership is O(1) by the entity's slot. A removal leaves a hole and an
// out-of-order addition marks the array unsorted; both are settled the next time someone asks
// for the entities, or when holes outnumber members.
template <class TEntity>
class EntitySet {
public:
    bool Contains(const TEntity* entity) const {
        const int position = _positions.Get(entity->slot());
        return position >= 0 && _entities[position] == entity;
    }

    bool Add(TEntity* entity) {
        if (Contains(entity)) {
            return false;
        }
        if (entity->creationIndex() < _lastCreationIndex) {
            _sorted = false;
        } else {
            _lastCreationIndex = entity->creationIndex();
        }
        _positions.Set(entity->slot(), static_cast<int>(_entities.size()));
        _entities.push_back(entity);
        ++_count;
        return true;
    }

    bool Remove(TEntity* entity) {
        if (!Contains(entity)) {
            return false;
        }
        const int position = _positions.Get(entity->slot());
        _positions.Clear(entity->slot());
        --_count;
        if (_count == 0) {
            _entities.clear();
            _holes = 0;
            _sorted = true;
            _lastCreationIndex = kNone;
        } else if (position == static_cast<int>(_entities.size()) - 1) {
            _entities.pop_back();
        } else {
            _entities[position] = nullptr;
            if (++_holes > kFewHoles && _holes > _count) {
                Settle();
            }
        }
        return true;
    }

    std::span<TEntity* const> Sorted() {
        if (_holes > 0 || !_sorted) {
            Settle();
        }
        return {_entities.data(), _entities.size()};
    }

    int size() const { return _count; }
    bool empty() const { return _count == 0; }
    int capacity() const { return static_cast<int>(_entities.capacity()); }
    int slotCapacity() const { return _positions.capacity(); }

    // Room for `entities` members with slots below `slots`, so adding them allocates nothing.
    void Reserve(int entities, int slots) {
        _entities.reserve(static_cast<std::size_t>(std::max(entities, 0)));
        _positions.Reserve(slots);
    }
    TEntity* any() { return empty() ? nullptr : Sorted().front(); }

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    static constexpr int kFewHoles = 32;

    void Settle() {
        if (_holes > 0) {
            _entities.erase(std::remove(_entities.begin(), _entities.end(), nullptr), _entities.end());
            _holes = 0;
        }
        if (!_sorted) {
            std::sort(_entities.begin(), _entities.end(), [](const TEntity* a, const TEntity* b) {
                return a->creationIndex() < b->creationIndex();
            });
            _sorted = true;
        }
        for (std::size_t position = 0; position < _entities.size(); ++position) {
            _positions.Set(_entities[position]->slot(), static_cast<int>(position));
        }
        _lastCreationIndex = _entities.empty() ? kNone : _entities.back()->creationIndex();
    }

    std::vector<TEntity*> _entities; // may hold nullptr holes until settled
    SlotPositions _positions;
    int _count = 0;
    int _holes = 0;
    bool _sorted = true;
    std::int64_t _lastCreationIndex = kNone;
};

} // namespace Quillon
