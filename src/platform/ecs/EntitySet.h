#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Quillon {

// A set of entities kept in ascending creation-index order, which is the order every group
// and context hands out. Membership is O(1) by the entity's slot; the order is restored
// lazily, only when someone asks for the entities after an out-of-order change.
template <class TEntity>
class EntitySet {
public:
    bool Contains(const TEntity* entity) const {
        int slot = entity->slot();
        return slot < static_cast<int>(_positionBySlot.size()) && _positionBySlot[slot] >= 0;
    }

    bool Add(TEntity* entity) {
        int slot = entity->slot();
        if (slot >= static_cast<int>(_positionBySlot.size())) {
            _positionBySlot.resize(slot + 1, -1);
        }
        if (_positionBySlot[slot] >= 0) {
            return false;
        }
        if (!_entities.empty() && _entities.back()->creationIndex() > entity->creationIndex()) {
            _sorted = false;
        }
        _positionBySlot[slot] = static_cast<int>(_entities.size());
        _entities.push_back(entity);
        return true;
    }

    bool Remove(TEntity* entity) {
        int slot = entity->slot();
        if (slot >= static_cast<int>(_positionBySlot.size()) || _positionBySlot[slot] < 0) {
            return false;
        }
        int position = _positionBySlot[slot];
        int last = static_cast<int>(_entities.size()) - 1;
        if (position != last) {
            TEntity* moved = _entities[last];
            _entities[position] = moved;
            _positionBySlot[moved->slot()] = position;
            _sorted = false;
        }
        _entities.pop_back();
        _positionBySlot[slot] = -1;
        return true;
    }

    std::span<TEntity* const> Sorted() {
        if (!_sorted) {
            std::sort(_entities.begin(), _entities.end(), [](const TEntity* a, const TEntity* b) {
                return a->creationIndex() < b->creationIndex();
            });
            for (int position = 0; position < static_cast<int>(_entities.size()); ++position) {
                _positionBySlot[_entities[position]->slot()] = position;
            }
            _sorted = true;
        }
        return {_entities.data(), _entities.size()};
    }

    int size() const { return static_cast<int>(_entities.size()); }
    bool empty() const { return _entities.empty(); }
    TEntity* any() const { return _entities.empty() ? nullptr : _entities.front(); }

private:
    std::vector<TEntity*> _entities;
    std::vector<int> _positionBySlot;
    bool _sorted = true;
};

} // namespace Quillon
