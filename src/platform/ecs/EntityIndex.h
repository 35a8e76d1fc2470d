/*
 * Finds an entity by a computed key, through a hash map kept in step with one group. Construction
 * loads the entities the group already has; after that the group's callbacks drive the map, with a
 * check that can refuse a change, removals that erase an entry and additions that insert one. The
 * group must outlive the index, because the destructor still calls it.
 */
#pragma once

#include "platform/ecs/EcsException.h"
#include "platform/ecs/Group.h"

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Quillon {

class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
};

namespace Detail {
template <class TKey>
std::string KeyToString(const TKey& key) {
    std::ostringstream text;
    // Pointer keys print as addresses, so a char pointer is not read as text.
    if constexpr (std::is_pointer_v<TKey>) {
        text << static_cast<const void*>(key);
    } else if constexpr (requires(std::ostream & out, const TKey& k) { out << k; }) {
        text << key;
    } else {
        text << "key";
    }
    return text.str();
}
} // namespace Detail

// At most one entity per key: a second entity with a key already taken is an error of the index.
// The index retains the entities it holds.
template <class TEntity, class TKey>
class PrimaryEntityIndex final : public IEntityIndex,
                                 private IGroupObserver<TEntity>,
                                 private IGroupEntryCheck<TEntity> {
public:
    using KeyGetter = std::function<TKey(TEntity&, IComponent*)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : _name(std::move(name)), _group(group), _getKey(std::move(getKey)) {
        for (TEntity* entity : group.GetEntities()) {
            // No component is at hand here, so the key getter must accept null and work from the
            // entity alone.
            Add(*entity, _getKey(*entity, nullptr));
        }
        group.AddObserver(this);
        // Refuses a taken key before the change happens, so nothing is left half-changed.
        group.AddEntryCheck(this);
    }

    ~PrimaryEntityIndex() override {
        _group.RemoveObserver(this);
        _group.RemoveEntryCheck(this);
        for (auto& [key, entity] : _index) {
            entity->Release(_retains);
        }
    }

    const std::string& name() const override { return _name; }

    TEntity* GetEntity(const TKey& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : found->second;
    }

    int count() const { return static_cast<int>(_index.size()); }

private:
    [[noreturn]] void ThrowKeyTaken(const TKey& key) const {
        throw EcsException("Entity for key '" + Detail::KeyToString(key) + "' already exists!",
                           "Only one entity for a primary key is allowed (index \"" + _name + "\").");
    }

    // Throws even when the key's holder is this same entity, so a replacement has to erase the old
    // entry before adding the new one.
    void Add(TEntity& entity, const TKey& key) {
        if (_index.contains(key)) {
            ThrowKeyTaken(key);
        }
        _index.emplace(key, &entity);
        entity.Retain(_retains);
    }

    // An entity may keep its own key when its component is replaced.
    void CheckEntityAdded(Group<TEntity>&, TEntity& entity, int, IComponent* component) override {
        const TKey key = _getKey(entity, component);
        auto found = _index.find(key);
        // The entity's old entry is still in the map at this point. If entity A holds key 7 and
        // its new component also gives 7, the lookup finds A itself and passes; if B holds 7, it
        // throws.
        if (found != _index.end() && found->second != &entity) {
            ThrowKeyTaken(key);
        }
    }

    void OnEntityAdded(Group<TEntity>&, TEntity& entity, int, IComponent* component) override {
        Add(entity, _getKey(entity, component));
    }

    void OnEntityRemoved(Group<TEntity>&, TEntity& entity, int, IComponent* component) override {
        // The key comes from the component passed in, so that must be the one the entry was made
        // with, or the entry is not found.
        auto found = _index.find(_getKey(entity, component));
        // An entry under this key that belongs to another entity stays, along with its retain.
        if (found != _index.end() && found->second == &entity) {
            _index.erase(found);
            entity.Release(_retains);
        }
    }

    std::string _name;
    Group<TEntity>& _group;
    KeyGetter _getKey;
    std::unordered_map<TKey, TEntity*> _index;
    RetainSet _retains{this};
};

} // namespace Quillon
