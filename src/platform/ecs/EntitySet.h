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
        if (_end == static_cast<int>(_entities.size())) [[unlikely]] {
            Grow();
        }
        _positions.Set(slot, _end);
        _entities[_end++] = entity;
        ++_count;
        return true;
    }

    [[gnu::always_inline]] bool Remove(TEntity* entity, int slot) {
        const int position = _positions.Get(slot);
        if (position < 0 || _entities[position] != entity) [[unlikely]] {
            return false;
        }
        _positions.ClearKnown(slot);
        _entities[position] = nullptr;
        --_count;
        if (_count == 0) {
            _end = 0;
            _holes = 0;
            _sorted = true;
            _lastCreationIndex = kNone;
        } else if (position == _end - 1) {
            --_end;
        } else if (++_holes > kFewHoles && _holes > _count) {
            Settle();
        }
        return true;
    }

    std::span<TEntity* const> Sorted() {
        if (_holes > 0 || !_sorted) {
            Settle();
        }
        return {_entities.data(), static_cast<std::size_t>(_end)};
    }

    int size() const { return _count; }
    bool empty() const { return _count == 0; }
    int capacity() const { return static_cast<int>(_entities.size()); }
    int slotCapacity() const { return _positions.capacity(); }

    // Room for `entities` members with slots below `slots`, so adding them allocates nothing.
    void Reserve(int entities, int slots) {
        if (entities > static_cast<int>(_entities.size())) {
            _entities.resize(static_cast<std::size_t>(entities), nullptr);
        }
        _positions.Reserve(slots);
    }
    TEntity* any() { return empty() ? nullptr : Sorted().front(); }

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    static constexpr int kFewHoles = 32;

    [[gnu::noinline]] void Grow() {
        _entities.resize(std::max<std::size_t>(16, _entities.size() * 2), nullptr);
    }

    void Settle() {
        auto first = _entities.begin();
        auto last = first + _end;
        if (_holes > 0) {
            last = std::remove(first, last, nullptr);
            std::fill(last, first + _end, nullptr);
            _end = static_cast<int>(last - first);
            _holes = 0;
        }
        if (!_sorted) {
            std::sort(first, last, [](const TEntity* a, const TEntity* b) {
                return a->creationIndex() < b->creationIndex();
            });
            _sorted = true;
        }
        for (int position = 0; position < _end; ++position) {
            _positions.Set(_entities[position]->slot(), position);
        }
        _lastCreationIndex = _end == 0 ? kNone : _entities[_end - 1]->creationIndex();
    }

    // Members in [0, _end), with nullptr holes until settled; null beyond.
    std::vector<TEntity*> _entities;
    int _end = 0;
    SlotPositions _positions;
    int _count = 0;
    int _holes = 0;
    bool _sorted = true;
    std::int64_t _lastCreationIndex = kNone;
};

} // namespace Quillon
