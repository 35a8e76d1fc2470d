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

    [[gnu::always_inline]] void Set(int slot, int position) {
        if (static_cast<std::size_t>(slot) >= _positions.size()) [[unlikely]] {
            Grow(slot);
        }
        _positions[slot] = position;
    }

    void Clear(int slot) {
        if (static_cast<std::size_t>(slot) < _positions.size()) {
            _positions[slot] = -1;
        }
    }

    // For a slot that Get just found in range.
    void ClearKnown(int slot) { _positions[slot] = -1; }

private:
    [[gnu::noinline]] void Grow(int slot) {
        _positions.resize(std::max<std::size_t>(slot + 1, _positions.size() * 2), -1);
    }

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

    bool Add(TEntity* entity) { return Add(entity, entity->slot()); }
    bool Remove(TEntity* entity) { return Remove(entity, entity->slot()); }

    // The same, for callers that know the entity's slot already.
    [[gnu::always_inline]] bool Add(TEntity* entity, int slot) {
        const int position = _positions.Get(slot);
        if (position >= 0 && _entities[position] == entity) {
            return false;
        }
        const std::int64_t creationIndex = entity->creationIndex();
        if (creationIndex < _lastCreationIndex) {
            _sorted = false;
        } else {
            _lastCreationIndex = creationIndex;
        }
        const std::size_t size = _entities.size();
        if (size == _entities.capacity()) [[unlikely]] {
            Reserve();
        }
        _positions.Set(slot, static_cast<int>(size));
        _entities.push_back(entity); // within capacity: no reallocation to inline
        ++_count;
        return true;
    }

    [[gnu::always_inline]] bool Remove(TEntity* entity, int slot) {
        const int position = _positions.Get(slot);
        if (position < 0 || _entities[position] != entity) [[unlikely]] {
            return false;
        }
        _positions.ClearKnown(slot);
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
    TEntity* any() { return empty() ? nullptr : Sorted().front(); }

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    static constexpr int kFewHoles = 32;

    [[gnu::noinline]] void Reserve() {
        _entities.reserve(std::max<std::size_t>(16, _entities.capacity() * 2));
    }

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
