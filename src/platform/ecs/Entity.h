#pragma once

#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/IComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

class Entity;

// What an entity tells the context that owns it. Only contexts implement it.
class IEntityOwner {
public:
    // Called with the change already in the entity's slot, before anyone has seen it; throws to
    // refuse it, and the entity then undoes the slot. `previous` or `next` is null for add or remove.
    virtual void CheckComponentChange(Entity& entity, int index, IComponent* previous, IComponent* next) = 0;
    virtual void OnComponentAdded(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* next) = 0;
    virtual void OnDestroyEntity(Entity& entity) = 0;
    virtual void OnEntityReleased(Entity& entity) = 0;
    virtual IComponent* TakePooledComponent(int index) = 0;
    virtual void KeepComponent(int index, IComponent* component) = 0; // takes ownership of a new one
    virtual void ReturnComponent(int index, IComponent* component) = 0;
    virtual IComponent* SharedFlag(int index) = 0;

protected:
    ~IEntityOwner() = default;
};

// An entity: component slots, a creation index and the owners that keep it from going back
// to the pool. Entities are made and reused only by their context.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // 64 bits: contexts that are never reset make an entity per contact for the whole run.
    std::int64_t creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    int totalComponents() const { return static_cast<int>(_components.size()); }
    // Bumps every time the entity object is reused, so stale handles can tell.
    unsigned generation() const { return _generation; }
    // Stable position of this entity object in its context's storage.
    int slot() const { return _slot; }
    const ContextInfo& contextInfo() const { return *_contextInfo; }

    void AddComponent(int index, IComponent* component);
    void ReplaceComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    IComponent* GetComponent(int index) const;
    bool HasComponent(int index) const { return _components[index] != nullptr; }
    int componentCount() const { return _componentCount; }

    // A pooled instance of T for the slot; its fields keep whatever a previous user left.
    template <class T>
    T* CreateComponent(int index) {
        if (IComponent* pooled = _owner->TakePooledComponent(index)) {
            return static_cast<T*>(pooled);
        }
        T* fresh = new T();
        _owner->KeepComponent(index, fresh);
        return fresh;
    }
    IComponent* SharedFlag(int index) { return _owner->SharedFlag(index); }

    void Destroy();

    void Retain(const void* owner);
    void Release(const void* owner);
    int retainCount() const { return static_cast<int>(_owners.size()); }
    bool IsRetainedBy(const void* owner) const;

    std::string ToString() const;

protected:
    Entity() = default;

private:
    template <class TEntity>
    friend class Context;

    void Initialize(IEntityOwner* owner, const ContextInfo* info, int totalComponents, int slot);
    void Reactivate(std::int64_t creationIndex);
    void InternalDestroy();
    void RemoveAllComponents();
    void SetComponent(int index, IComponent* component);
    void ThrowIfDisabled(const char* action, int index) const;
    const std::string& ComponentName(int index) const;

    IEntityOwner* _owner = nullptr;
    const ContextInfo* _contextInfo = nullptr;
    std::vector<IComponent*> _components;
    std::vector<const void*> _owners;
    int _componentCount = 0;
    std::int64_t _creationIndex = -1;
    int _slot = -1;
    unsigned _generation = 0;
    bool _isEnabled = false;
};

} // namespace Quillon
