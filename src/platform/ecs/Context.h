#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillon {

// Owns the entities of one context, their component pools, the cached groups and the entity
// indices. Entities and components are never freed while the context lives: destroyed ones
// go back to pools and are reused.
template <class TEntity>
class Context : private IEntityOwner {
public:
    Context(int totalComponents, std::int64_t startCreationIndex, ContextInfo info)
        : _totalComponents(totalComponents), _startCreationIndex(startCreationIndex),
          _creationIndex(startCreationIndex), _info(std::move(info)), _componentPools(totalComponents),
          _sharedFlags(totalComponents, nullptr), _groupsForIndex(totalComponents) {
        if (!_info.componentNames.empty() &&
            static_cast<int>(_info.componentNames.size()) != totalComponents) {
            throw EcsException("Invalid ContextInfo for '" + _info.name + "'!\nExpected " +
                                   std::to_string(totalComponents) + " componentName(s) but got " +
                                   std::to_string(_info.componentNames.size()) + ".",
                               "The context info must name every component slot.");
        }
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    virtual ~Context() {
        // Indices and collectors outside may still hold entities; drop observers first.
        _entityIndices.clear();
    }

    TEntity* CreateEntity() {
        TEntity* entity;
        if (!_reusable.empty()) {
            entity = _reusable.back();
            _reusable.pop_back();
        } else {
            auto fresh = std::make_unique<TEntity>();
            entity = fresh.get();
            static_cast<Entity*>(entity)->Initialize(this, &_info, _totalComponents,
                                                     static_cast<int>(_allEntities.size()));
            _allEntities.push_back(std::move(fresh));
        }
        static_cast<Entity*>(entity)->Reactivate(_creationIndex++);
        _entities.Add(entity);
        entity->Retain(this);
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
        }
        _groups.emplace(named, std::move(group));
        return result;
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
    void RegisterSharedFlag(int index, std::unique_ptr<IComponent> flag) {
        CheckIndex(index);
        _sharedFlags[index] = flag.get();
        _ownedComponents.push_back(std::move(flag));
    }

    std::string ToString() const { return _info.name; }

    // Keeps a component out of its pool while it is held: if it leaves its entity meanwhile, it
    // goes back to the pool only when the last hold ends, so a later add or replace cannot take it
    // back out and overwrite fields that someone still reads. Holds nest. See ComponentHold.
    void HoldComponent(const IComponent* component) {
        for (HeldComponent& held : _held) {
            if (held.component == component) {
                ++held.holds;
                return;
            }
        }
        _held.push_back({component, nullptr, -1, 1});
    }

    void ReleaseComponent(const IComponent* component) noexcept {
        for (std::size_t i = 0; i < _held.size(); ++i) {
            HeldComponent& held = _held[i];
            if (held.component != component) {
                continue;
            }
            if (--held.holds == 0) {
                if (held.left != nullptr) {
                    _componentPools[held.index].push_back(held.left);
                }
                held = _held.back();
                _held.pop_back();
            }
            return;
        }
    }

private:
    struct HeldComponent {
        const IComponent* component;
        IComponent* left; // the component once it has left its entity, else nullptr
        int index;
        int holds;
    };

    void CheckIndex(int index) const {
        if (index < 0 || index >= _totalComponents) {
            throw EcsException("Component index " + std::to_string(index) + " is outside context '" +
                                   _info.name + "' (" + std::to_string(_totalComponents) + " components).",
                               "Use the context's own ComponentsLookup.");
        }
    }

    // Membership of every group is updated before any group fires, so observers see
    // consistent groups. Nested changes from observers get their own buffer.
    void UpdateGroups(Entity& entity, int index, IComponent* component) {
        auto& groups = _groupsForIndex[index];
        if (groups.empty()) {
            return;
        }
        TEntity* typed = static_cast<TEntity*>(&entity);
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
            changes.push_back(groups[i]->HandleEntity(typed));
        }
        for (std::size_t i = 0; i < groupCount; ++i) {
            groups[i]->FireChange(changes[i], *typed, index, component);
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

    void OnComponentAdded(Entity& entity, int index, IComponent* component) override {
        UpdateGroups(entity, index, component);
    }

    void OnComponentRemoved(Entity& entity, int index, IComponent* component) override {
        UpdateGroups(entity, index, component);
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
        entity.Release(this);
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

    IComponent* TakePooledComponent(int index) override {
        auto& pool = _componentPools[index];
        if (pool.empty()) {
            return nullptr;
        }
        IComponent* component = pool.back();
        pool.pop_back();
        return component;
    }

    void KeepComponent(int index, IComponent* component) override {
        _ownedComponents.emplace_back(component);
    }

    void ReturnComponent(int index, IComponent* component) override {
        if (component == nullptr || component == _sharedFlags[index]) {
            return;
        }
        for (HeldComponent& held : _held) {
            if (held.component == component) {
                held.left = component;
                held.index = index;
                return;
            }
        }
        _componentPools[index].push_back(component);
    }

    IComponent* SharedFlag(int index) override {
        CheckIndex(index);
        if (_sharedFlags[index] == nullptr) {
            throw EcsException("Component " + std::to_string(index) + " of context '" + _info.name +
                                   "' is not a flag.",
                               "Only flag components have a shared instance.");
        }
        return _sharedFlags[index];
    }

    int _totalComponents;
    std::int64_t _startCreationIndex;
    std::int64_t _creationIndex;
    ContextInfo _info;
    std::vector<std::unique_ptr<TEntity>> _allEntities;
    std::vector<TEntity*> _reusable;
    EntitySet<TEntity> _entities;
    std::vector<TEntity*> _buffer;
    int _retainedCount = 0;
    std::vector<std::unique_ptr<IComponent>> _ownedComponents;
    std::vector<std::vector<IComponent*>> _componentPools;
    std::vector<IComponent*> _sharedFlags;
    std::unordered_map<Matcher, std::unique_ptr<Group<TEntity>>, MatcherHash> _groups;
    std::vector<std::vector<Group<TEntity>*>> _groupsForIndex;
    std::deque<std::vector<GroupChange>> _changeBuffers; // deque: nested buffers never move
    int _changeDepth = 0;
    std::map<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
    std::vector<HeldComponent> _held;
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
