#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillon {

// Owns the entities of one context, their component storage, the cached groups and the entity
// indices. Entities and components are never freed while the context lives: destroyed entities
// go back to a pool and are reused; components stay in their columns (see ComponentStore.h).
template <class TEntity>
class Context : private IEntityOwner {
public:
    Context(int totalComponents, std::int64_t startCreationIndex, ContextInfo info)
        : _totalComponents(totalComponents), _startCreationIndex(startCreationIndex),
          _creationIndex(startCreationIndex), _info(std::move(info)),
          _store(*this, _info, CheckedTotal(totalComponents, _info)), _groupsForIndex(totalComponents),
          _onlyGroupForIndex(totalComponents, nullptr) {}

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    virtual ~Context() {
        // Indices and collectors outside may still hold entities; drop observers first.
        _entityIndices.clear();
        FreeChunks();
    }

    TEntity* CreateEntity() {
        TEntity* entity;
        if (!_reusable.empty()) {
            entity = _reusable.back();
            _reusable.pop_back();
        } else {
            entity = NewEntity();
        }
        static_cast<Entity*>(entity)->Reactivate(_creationIndex++);
        _entities.Add(entity);
        entity->Retain(_retains);
        return entity;
    }

    void DestroyAllEntities() {
        _buffer.clear();
        auto entities = _entities.Sorted();
        _buffer.insert(_buffer.end(), entities.begin(), entities.end());
        for (TEntity* entity : _buffer) {
            if (entity->isEnabled()) {
                entity->Destroy();
            }
        }
        _buffer.clear();
    }

    // Destroys every entity and starts creation indices again.
    void Reset() {
        DestroyAllEntities();
        _creationIndex = _startCreationIndex;
    }

    bool HasEntity(const TEntity* entity) const { return _entities.Contains(entity); }
    int count() const { return _entities.size(); }
    std::int64_t creationIndex() const { return _creationIndex; }
    int reusableEntitiesCount() const { return static_cast<int>(_reusable.size()); }
    int retainedEntitiesCount() const { return _retainedCount; }
    int totalComponents() const { return _totalComponents; }
    const ContextInfo& contextInfo() const { return _info; }
    std::span<TEntity* const> GetEntities() { return _entities.Sorted(); }

    Group<TEntity>& GetGroup(const Matcher& matcher) {
        auto found = _groups.find(matcher);
        if (found != _groups.end()) {
            return *found->second;
        }
        Matcher named = matcher;
        named.SetComponentNames(&_info.componentNames);
        auto group = std::make_unique<Group<TEntity>>(named);
        for (TEntity* entity : _entities.Sorted()) {
            group->HandleEntitySilently(entity);
        }
        Group<TEntity>& result = *group;
        for (int index : named.indices()) {
            CheckIndex(index);
            _groupsForIndex[index].push_back(&result);
            _onlyGroupForIndex[index] = _groupsForIndex[index].size() == 1 ? &result : nullptr;
            _store.AddGroup(index);
        }
        result._store = &_store;
        if (_reserved > 0) {
            result.Reserve(_reserved, SlotRoom());
        }
        _groups.emplace(named, std::move(group));
        return result;
    }

    // Expects up to `entities` living entities: every group (and groups made later), its collectors
    // and the context make room for them now, at set-up, so play does not grow them.
    void Reserve(int entities) {
        _reserved = std::max(_reserved, entities);
        _entities.Reserve(_reserved, SlotRoom());
        _reusable.reserve(static_cast<std::size_t>(_reserved));
        for (auto& [matcher, group] : _groups) {
            group->Reserve(_reserved, SlotRoom());
        }
    }

    Collector<TEntity> CreateCollector(const TriggerOnEvent& trigger) {
        return Collector<TEntity>(GetGroup(trigger.matcher), trigger.groupEvent);
    }

    Collector<TEntity> CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
        std::vector<Group<TEntity>*> groups;
        std::vector<GroupEvent> events;
        for (const TriggerOnEvent& trigger : triggers) {
            groups.push_back(&GetGroup(trigger.matcher));
            events.push_back(trigger.groupEvent);
        }
        return Collector<TEntity>(std::move(groups), std::move(events));
    }

    void AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
        const std::string name = index->name();
        if (_entityIndices.contains(name)) {
            throw EcsException("Cannot add EntityIndex '" + name + "' to context '" + _info.name +
                                   "'!\nAn EntityIndex with this name has already been added.",
                               "Give every entity index of a context its own name.");
        }
        _entityIndices.emplace(name, std::move(index));
    }

    IEntityIndex& GetEntityIndex(const std::string& name) {
        auto found = _entityIndices.find(name);
        if (found == _entityIndices.end()) {
            throw EcsException("Cannot get EntityIndex '" + name + "' from context '" + _info.name +
                                   "'!\nNo EntityIndex with this name has been added.",
                               "Add the index before looking entities up through it.");
        }
        return *found->second;
    }

    // Generated contexts register the single shared instance of every flag component.
    template <class T>
    void RegisterSharedFlag(int index, std::unique_ptr<T> flag) {
        _store.RegisterSharedFlag(index, std::move(flag));
    }

    std::string ToString() const { return _info.name; }

    // While a component instance is held it is never written: if its entity's component changes
    // meanwhile, the new value lives in a spare, and comes home when the last hold ends. So what
    // someone still reads keeps its values. Holds nest. See ComponentHold.
    void HoldComponent(const IComponent* component) { _store.HoldComponent(component); }
    void ReleaseComponent(const IComponent* component) noexcept { _store.ReleaseComponent(component); }

    // Event systems name the collectors whose entities still wait for them, per component, so the
    // cleanup of a one-frame component keeps an entity made after its event system ran this pass:
    // it is heard in the next pass instead of never.
    void AddPendingDelivery(int index, const Collector<TEntity>& collector) {
        CheckIndex(index);
        _pendingDeliveries.push_back({index, &collector});
    }
    void RemovePendingDelivery(int index, const Collector<TEntity>& collector) {
        std::erase_if(_pendingDeliveries, [&](const PendingDelivery& pending) {
            return pending.index == index && pending.collector == &collector;
        });
    }
    bool IsPendingDelivery(int index, const TEntity& entity) const {
        for (const PendingDelivery& pending : _pendingDeliveries) {
            if (pending.index == index && pending.collector->Holds(entity)) {
                return true;
            }
        }
        return false;
    }

private:
    struct PendingDelivery {
        int index;
        const Collector<TEntity>* collector;
    };

    static int CheckedTotal(int totalComponents, const ContextInfo& info) {
        if (!info.componentNames.empty() && static_cast<int>(info.componentNames.size()) != totalComponents) {
            throw EcsException("Invalid ContextInfo for '" + info.name + "'!\nExpected " +
                                   std::to_string(totalComponents) + " componentName(s) but got " +
                                   std::to_string(info.componentNames.size()) + ".",
                               "The context info must name every component slot.");
        }
        return totalComponents;
    }

    void CheckIndex(int index) const { _store.CheckIndex(index); }

    // Entity objects live in aligned chunks (see Entity.h): they never move, and an entity finds
    // its state from its own address. States are made zero: no components, not enabled.
    static constexpr int kCellShift =
        std::bit_width(std::max<std::size_t>(std::bit_ceil(sizeof(TEntity)), sizeof(Ecs::ChunkHeader)) - 1);
    static constexpr int kHeaderCells =
        static_cast<int>((sizeof(Ecs::ChunkHeader) + (std::size_t{1} << kCellShift) - 1) >> kCellShift);
    static constexpr int kCellsPerChunk = static_cast<int>(Ecs::kChunkBytes >> kCellShift) - kHeaderCells;
    static_assert(kCellsPerChunk >= 16, "entity type too large for a chunk");

    struct Chunk {
        std::byte* memory;
        std::unique_ptr<std::byte[]> states;
    };

    // Slots the entities made so far and as many again as expected will take.
    int SlotRoom() const { return _entityObjects + _reserved; }

    TEntity* NewEntity() {
        const int slot = _entityObjects++;
        const int cell = slot % kCellsPerChunk;
        if (cell == 0) {
            AddChunk(slot);
        }
        return std::launder(reinterpret_cast<TEntity*>(
            _chunks.back().memory + (static_cast<std::size_t>(kHeaderCells + cell) << kCellShift)));
    }

    void AddChunk(int firstSlot) {
        const int stride = static_cast<int>(sizeof(Ecs::EntityState)) + 8 * _store.wordsPerEntity();
        auto states = std::make_unique<std::byte[]>(static_cast<std::size_t>(stride) * kCellsPerChunk);
        for (int cell = 0; cell < kCellsPerChunk; ++cell) {
            new (states.get() + static_cast<std::size_t>(stride) * cell) Ecs::EntityState();
        }
        auto* memory =
            static_cast<std::byte*>(::operator new (Ecs::kChunkBytes, std::align_val_t{Ecs::kChunkBytes}));
        new (memory) Ecs::ChunkHeader{&_store,   _store.views(), _store.slotStates(), states.get(),
                                      firstSlot, stride,         kCellShift,          kHeaderCells};
        for (int cell = 0; cell < kCellsPerChunk; ++cell) {
            new (memory + (static_cast<std::size_t>(kHeaderCells + cell) << kCellShift)) TEntity();
        }
        _chunks.push_back({memory, std::move(states)});
    }

    void FreeChunks() {
        for (Chunk& chunk : _chunks) {
            for (int cell = 0; cell < kCellsPerChunk; ++cell) {
                std::launder(
                    reinterpret_cast<TEntity*>(chunk.memory +
                                               (static_cast<std::size_t>(kHeaderCells + cell) << kCellShift)))
                    ->~TEntity();
            }
            ::operator delete (chunk.memory, std::align_val_t{Ecs::kChunkBytes});
        }
        _chunks.clear();
    }

    // Membership of every group is updated before any group fires, so observers see
    // consistent groups. Nested changes from observers get their own buffer.
    [[gnu::noinline]] void UpdateGroups(Entity& entity, int index, IComponent* component, bool added) {
        TEntity* typed = static_cast<TEntity*>(&entity);
        const Ecs::ChunkHeader& chunk = entity.Chunk();
        const int cell = entity.Cell(chunk);
        const int slot = chunk.firstSlot + cell;
        const std::uint64_t* bits = Entity::BitsOf(Entity::StateOf(chunk, cell));
        if (Group<TEntity>* group = _onlyGroupForIndex[index]) {
            group->FireChange(group->HandleEntity(typed, slot, bits, index, added), *typed, index, component);
            return;
        }
        UpdateSeveralGroups(*typed, slot, bits, index, component, added);
    }

    void UpdateSeveralGroups(TEntity& entity, int slot, const std::uint64_t* bits, int index,
                             IComponent* component, bool added) {
        auto& groups = _groupsForIndex[index];
        if (groups.empty()) {
            return;
        }
        if (_changeDepth >= static_cast<int>(_changeBuffers.size())) {
            _changeBuffers.emplace_back();
        }
        auto& changes = _changeBuffers[_changeDepth++];
        // An observer may throw; the next change must still use this depth's buffer.
        struct DepthGuard {
            int& depth;
            ~DepthGuard() { --depth; }
        } depthGuard{_changeDepth};
        changes.clear();
        const std::size_t groupCount = groups.size();
        for (std::size_t i = 0; i < groupCount; ++i) {
            changes.push_back(groups[i]->HandleEntity(&entity, slot, bits, index, added));
        }
        for (std::size_t i = 0; i < groupCount; ++i) {
            groups[i]->FireChange(changes[i], entity, index, component);
        }
    }

    // Lets entity indices refuse a change before any group or observer has seen it.
    void CheckComponentChange(Entity& entity, int index, IComponent* previous, IComponent* next) override {
        TEntity& typed = static_cast<TEntity&>(entity);
        for (Group<TEntity>* group : _groupsForIndex[index]) {
            if (previous != nullptr && next != nullptr) {
                group->CheckReplacing(typed, index, next);
            } else {
                // The component an add or remove reports to observers.
                group->CheckEntering(typed, index, next != nullptr ? next : previous);
            }
        }
    }

    // The usual case first: the slot's one group is of that component alone, so an add makes the
    // entity a member and a remove ends it.
    void OnComponentAdded(Entity& entity, int index, IComponent* component) override {
        Group<TEntity>* group = _onlyGroupForIndex[index];
        if (group != nullptr && group->_onlyComponent == index) [[likely]] {
            TEntity& typed = static_cast<TEntity&>(entity);
            if (group->_entities.Add(&typed, entity.slot())) {
                group->FireChange(GroupChange::Added, typed, index, component);
            }
            return;
        }
        UpdateGroups(entity, index, component, true);
    }

    void OnComponentRemoved(Entity& entity, int index, IComponent* component) override {
        Group<TEntity>* group = _onlyGroupForIndex[index];
        if (group != nullptr && group->_onlyComponent == index) [[likely]] {
            TEntity& typed = static_cast<TEntity&>(entity);
            if (group->_entities.Remove(&typed, entity.slot())) {
                group->FireChange(GroupChange::Removed, typed, index, component);
            }
            return;
        }
        UpdateGroups(entity, index, component, false);
    }

    void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* next) override {
        auto& groups = _groupsForIndex[index];
        TEntity* typed = static_cast<TEntity*>(&entity);
        const std::size_t groupCount = groups.size();
        for (std::size_t i = 0; i < groupCount; ++i) {
            groups[i]->UpdateEntity(typed, index, previous, next);
        }
    }

    void OnDestroyEntity(Entity& entity) override {
        TEntity* typed = static_cast<TEntity*>(&entity);
        if (!_entities.Remove(typed)) {
            throw EcsException("'" + _info.name + "' cannot destroy " + entity.ToString() + "!",
                               "Did you call entity.Destroy() on an entity of another context?");
        }
        entity.InternalDestroy();
        ++_retainedCount;
        entity.Release(_retains);
    }

    void OnEntityReleased(Entity& entity) override {
        if (entity.isEnabled()) {
            throw EcsException("Cannot release " + entity.ToString() + "!",
                               "An entity that is still alive must keep its context's retain; "
                               "destroy it instead.");
        }
        --_retainedCount;
        _reusable.push_back(static_cast<TEntity*>(&entity));
    }

    int _totalComponents;
    std::int64_t _startCreationIndex;
    std::int64_t _creationIndex;
    ContextInfo _info;
    ComponentStore _store; // before everything that refers to it, so it goes last
    RetainSet _retains{this};
    std::vector<PendingDelivery> _pendingDeliveries;
    std::vector<Chunk> _chunks;
    int _entityObjects = 0;
    std::vector<TEntity*> _reusable;
    int _reserved = 0; // living entities expected at most, 0 for no expectation
    EntitySet<TEntity> _entities;
    std::vector<TEntity*> _buffer;
    int _retainedCount = 0;
    std::unordered_map<Matcher, std::unique_ptr<Group<TEntity>>, MatcherHash> _groups;
    std::vector<std::vector<Group<TEntity>*>> _groupsForIndex;
    std::vector<Group<TEntity>*> _onlyGroupForIndex;     // the group, when a slot has exactly one
    std::deque<std::vector<GroupChange>> _changeBuffers; // deque: nested buffers never move
    int _changeDepth = 0;
    std::map<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
};

// Holds a component of a context for the guard's lifetime (Context::HoldComponent), also when
// the code in between throws.
template <class TEntity>
class ComponentHold {
public:
    ComponentHold(Context<TEntity>& context, const IComponent* component)
        : _context(context), _component(component) {
        _context.HoldComponent(_component);
    }
    ~ComponentHold() { _context.ReleaseComponent(_component); }

    ComponentHold(const ComponentHold&) = delete;
    ComponentHold& operator=(const ComponentHold&) = delete;

private:
    Context<TEntity>& _context;
    const IComponent* _component;
};

} // namespace Quillon
