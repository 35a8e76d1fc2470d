#pragma once

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/EntitySet.h"
#include "platform/ecs/IComponent.h"
#include "platform/ecs/Matcher.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillon {

template <class TEntity>
class Group;

// Hears a group's changes. Collectors and entity indices are the usual observers.
template <class TEntity>
class IGroupObserver {
public:
    virtual void OnEntityAdded(Group<TEntity>& group, TEntity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityRemoved(Group<TEntity>& group, TEntity& entity, int index,
                                 IComponent* component) = 0;
    virtual void OnEntityUpdated(Group<TEntity>& group, TEntity& entity, int index, IComponent* previous,
                                 IComponent* next) {}
    // A replace, for an observer alone on its group: by default removed, added, updated, as
    // long as the observer stays subscribed.
    virtual void OnEntityReplaced(Group<TEntity>& group, TEntity& entity, int index, IComponent* previous,
                                  IComponent* next);
    // Whether the observer looks at the component values it is handed. Only then does a replace
    // keep the previous value apart for it; otherwise previous and next may be the same instance.
    virtual bool ReadsComponents() const { return true; }
    // The group expects up to `entities` members with storage slots below `slots`: room for as
    // many, made now rather than in play.
    virtual void OnGroupReserved(Group<TEntity>& group, int entities, int slots) {}

protected:
    ~IGroupObserver() = default;
};

// Can refuse an entity before anything has seen the change, so a refused change leaves the
// entity, every group and every observer as they were. Entity indices with a taken key refuse.
template <class TEntity>
class IGroupEntryCheck {
public:
    // Throws to refuse. The entity already shows the change; `component` is the one an
    // OnEntityAdded for this change would carry.
    virtual void CheckEntityAdded(Group<TEntity>& group, TEntity& entity, int index,
                                  IComponent* component) = 0;

protected:
    ~IGroupEntryCheck() = default;
};

enum class GroupChange { None, Added, Removed };

// Every entity of a context that matches one matcher, in ascending creation-index order.
// Made and kept up to date by the context; one group per distinct matcher.
template <class TEntity>
class Group {
public:
    explicit Group(Matcher matcher) : _matcher(std::move(matcher)) {
        if (_matcher.allOfIndices().size() == 1 && _matcher.indices().size() == 1) {
            _onlyComponent = _matcher.allOfIndices().front();
        }
        BuildMasks();
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    // Valid until the group next changes; copy into a buffer to change the group while walking it.
    std::span<TEntity* const> GetEntities() { return _entities.Sorted(); }

    void GetEntities(std::vector<TEntity*>& buffer) {
        buffer.clear();
        buffer.reserve(static_cast<std::size_t>(_entities.capacity()));
        auto entities = _entities.Sorted();
        buffer.insert(buffer.end(), entities.begin(), entities.end());
    }

    TEntity* GetSingleEntity() {
        if (_entities.size() > 1) {
            throw EcsException("Cannot get the single entity from Group(" + _matcher.ToString() +
                                   ")!\nGroup contains " + std::to_string(_entities.size()) + " entities.",
                               "Make sure only one entity matches the group's matcher.");
        }
        return _entities.any();
    }

    int count() const { return _entities.size(); }
    // Members, and storage slots, it has room for without growing.
    int capacity() const { return _entities.capacity(); }
    int slotCapacity() const { return _entities.slotCapacity(); }
    bool ContainsEntity(const TEntity* entity) const { return _entities.Contains(entity); }

    // Room for `entities` members with storage slots below `slots`, for the group, its observers
    // and the buffers it is copied into.
    void Reserve(int entities, int slots) {
        _entities.Reserve(entities, slots);
        for (IGroupObserver<TEntity>* observer : _observers) {
            observer->OnGroupReserved(*this, entities, slots);
        }
    }
    const Matcher& matcher() const { return _matcher; }

    bool HasObserver(const IGroupObserver<TEntity>* observer) const {
        return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
    }
    void AddObserver(IGroupObserver<TEntity>* observer) {
        _observers.push_back(observer);
        if (_observers.size() == 1 && _store != nullptr) {
            for (int index : _matcher.indices()) {
                _store->AddObserved(index);
            }
        }
        if (observer->ReadsComponents() && _valueReaders++ == 0 && _store != nullptr) {
            for (int index : _matcher.indices()) {
                _store->AddValueReader(index);
            }
        }
    }
    void RemoveObserver(IGroupObserver<TEntity>* observer) {
        auto found = std::find(_observers.begin(), _observers.end(), observer);
        if (found != _observers.end()) {
            _observers.erase(found);
            if (_observers.empty() && _store != nullptr) {
                for (int index : _matcher.indices()) {
                    _store->RemoveObserved(index);
                }
            }
            if (observer->ReadsComponents() && --_valueReaders == 0 && _store != nullptr) {
                for (int index : _matcher.indices()) {
                    _store->RemoveValueReader(index);
                }
            }
        }
    }

    void AddEntryCheck(IGroupEntryCheck<TEntity>* check) {
        _checks.push_back(check);
        if (_store != nullptr) {
            for (int index : _matcher.indices()) {
                _store->AddCheck(index);
            }
        }
    }
    void RemoveEntryCheck(IGroupEntryCheck<TEntity>* check) {
        auto found = std::find(_checks.begin(), _checks.end(), check);
        if (found != _checks.end()) {
            _checks.erase(found);
            if (_store != nullptr) {
                for (int index : _matcher.indices()) {
                    _store->RemoveCheck(index);
                }
            }
        }
    }

    // Used by the context only, before it applies a change: an entity about to enter the group...
    void CheckEntering(TEntity& entity, int index, IComponent* component) {
        if (!_checks.empty() && !_entities.Contains(&entity) && Matches(entity)) {
            RunChecks(entity, index, component);
        }
    }
    // ...or a member whose component is about to be replaced (reported as removed, then added).
    void CheckReplacing(TEntity& entity, int index, IComponent* next) {
        if (!_checks.empty() && _entities.Contains(&entity)) {
            RunChecks(entity, index, next);
        }
    }

    // Used by the context only.
    void HandleEntitySilently(TEntity* entity) {
        if (Matches(*entity)) {
            _entities.Add(entity);
        } else {
            _entities.Remove(entity);
        }
    }

    // Updates membership and says what changed; the context fires the events once every
    // group has been updated, so observers always see consistent groups.
    // `index` is the component that changed; for a group of that one component alone, whether it
    // was added says whether the entity matches.
    // `slot` and `bits` are the entity's storage slot and component bits.
    [[gnu::always_inline]] GroupChange HandleEntity(TEntity* entity, int slot, const std::uint64_t* bits,
                                                    int index, bool added) {
        if (_onlyComponent == index ? added : MatchesBits(bits)) {
            return _entities.Add(entity, slot) ? GroupChange::Added : GroupChange::None;
        }
        return _entities.Remove(entity, slot) ? GroupChange::Removed : GroupChange::None;
    }

    [[gnu::always_inline]] void FireChange(GroupChange change, TEntity& entity, int index,
                                           IComponent* component) {
        if (change != GroupChange::None && !_observers.empty()) {
            Fire(change, entity, index, component);
        }
    }

    void UpdateEntity(TEntity* entity, int index, IComponent* previous, IComponent* next) {
        if (_observers.empty() || !_entities.Contains(entity)) {
            return;
        }
        if (_observers.size() == 1) {
            _observers.front()->OnEntityReplaced(*this, *entity, index, previous, next);
            return;
        }
        ForEachObserver(
            [&](IGroupObserver<TEntity>* o) { o->OnEntityRemoved(*this, *entity, index, previous); });
        ForEachObserver([&](IGroupObserver<TEntity>* o) { o->OnEntityAdded(*this, *entity, index, next); });
        ForEachObserver(
            [&](IGroupObserver<TEntity>* o) { o->OnEntityUpdated(*this, *entity, index, previous, next); });
    }

private:
    template <class>
    friend class Context;

    // The rare part of FireChange, apart so the usual add or remove stays small.
    [[gnu::noinline]] void Fire(GroupChange change, TEntity& entity, int index, IComponent* component) {
        if (change == GroupChange::Added) {
            ForEachObserver(
                [&](IGroupObserver<TEntity>* o) { o->OnEntityAdded(*this, entity, index, component); });
        } else if (change == GroupChange::Removed) {
            ForEachObserver(
                [&](IGroupObserver<TEntity>* o) { o->OnEntityRemoved(*this, entity, index, component); });
        }
    }

    // Matcher::Matches, inline: for entry checks and for filling a new group.
    bool Matches(const TEntity& entity) const {
        if (_onlyComponent >= 0) {
            return entity.HasComponent(_onlyComponent);
        }
        for (int index : _matcher.allOfIndices()) {
            if (!entity.HasComponent(index)) {
                return false;
            }
        }
        if (!_matcher.anyOfIndices().empty()) {
            bool any = false;
            for (int index : _matcher.anyOfIndices()) {
                any = any || entity.HasComponent(index);
            }
            if (!any) {
                return false;
            }
        }
        for (int index : _matcher.noneOfIndices()) {
            if (entity.HasComponent(index)) {
                return false;
            }
        }
        return true;
    }

    // The matcher as masks over the words of component bits it looks at.
    struct MaskWord {
        int word;
        std::uint64_t allOf;
        std::uint64_t anyOf;
        std::uint64_t noneOf;
    };

    void BuildMasks() {
        auto word = [this](int index) -> MaskWord& {
            for (MaskWord& mask : _masks) {
                if (mask.word == (index >> 6)) {
                    return mask;
                }
            }
            _masks.push_back({index >> 6, 0, 0, 0});
            return _masks.back();
        };
        for (int index : _matcher.allOfIndices()) {
            word(index).allOf |= std::uint64_t{1} << (index & 63);
        }
        for (int index : _matcher.anyOfIndices()) {
            word(index).anyOf |= std::uint64_t{1} << (index & 63);
        }
        for (int index : _matcher.noneOfIndices()) {
            word(index).noneOf |= std::uint64_t{1} << (index & 63);
        }
        _needsAny = !_matcher.anyOfIndices().empty();
    }

    // Matches, on the entity's component bits.
    bool MatchesBits(const std::uint64_t* bits) const {
        bool any = !_needsAny;
        for (const MaskWord& mask : _masks) {
            const std::uint64_t word = bits[mask.word];
            if ((word & mask.allOf) != mask.allOf || (word & mask.noneOf) != 0) {
                return false;
            }
            any = any || (word & mask.anyOf) != 0;
        }
        return any;
    }

    void RunChecks(TEntity& entity, int index, IComponent* component) {
        for (std::size_t i = 0; i < _checks.size(); ++i) {
            _checks[i]->CheckEntityAdded(*this, entity, index, component);
        }
    }

    // Observers may unsubscribe while being called; walking by index keeps that safe.
    template <class F>
    void ForEachObserver(F&& call) {
        for (std::size_t i = 0; i < _observers.size(); ++i) {
            call(_observers[i]);
        }
    }

    Matcher _matcher;
    int _onlyComponent = -1; // when the matcher is all-of one component, the usual case
    std::vector<MaskWord> _masks;
    bool _needsAny = false;
    EntitySet<TEntity> _entities;
    std::vector<IGroupObserver<TEntity>*> _observers;
    std::vector<IGroupEntryCheck<TEntity>*> _checks;
    int _valueReaders = 0;
    ComponentStore* _store = nullptr; // of the context that made the group, told about value readers
};

template <class TEntity>
void IGroupObserver<TEntity>::OnEntityReplaced(Group<TEntity>& group, TEntity& entity, int index,
                                               IComponent* previous, IComponent* next) {
    OnEntityRemoved(group, entity, index, previous);
    if (group.HasObserver(this)) {
        OnEntityAdded(group, entity, index, next);
    }
    if (group.HasObserver(this)) {
        OnEntityUpdated(group, entity, index, previous, next);
    }
}

} // namespace Quillon
