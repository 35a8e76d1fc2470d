#pragma once

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/IComponent.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Quillon {

class Entity;

// What an entity tells the context that owns it. Only contexts implement it; it is called only
// when a group looks at the component slot concerned, or for the entity's own life.
class IEntityOwner {
public:
    virtual void OnComponentAdded(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* next) = 0;
    virtual void OnDestroyEntity(Entity& entity) = 0;
    virtual void OnEntityReleased(Entity& entity) = 0;

protected:
    ~IEntityOwner() = default;
};

enum class ComponentChange { Add, Replace };

// An entity: a bit per component slot (its components live in the context's columns, see
// ComponentStore.h), a creation index and a count of the owners that keep it from going back to
// the pool. Entities are made and reused only by their context.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    int totalComponents() const { return _store->totalComponents(); }
    // Bumps every time the entity object is reused, so stale handles can tell.
    unsigned generation() const { return _generation; }
    // Stable position of this entity object in its context's storage.
    int slot() const { return _slot; }
    const ContextInfo& contextInfo() const { return _store->info(); }

    bool HasComponent(int index) const { return ((_bits[index >> 6] >> (index & 63)) & 1u) != 0; }
    int componentCount() const;

    // The untyped interface: components handed around as IComponent pointers. CreateComponent
    // gives the instance to fill for an add or a replace of that slot; its fields keep whatever a
    // previous user left. Flags are added with their shared instance, SharedFlag(index).
    template <class T>
    T* CreateComponent(int index) {
        Column<T>& column = _store->ColumnFor<T>(index);
        return HasComponent(index) ? &column.Lend() : &column.At(_slot);
    }
    IComponent* SharedFlag(int index) const;
    void AddComponent(int index, IComponent* component);
    void ReplaceComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    IComponent* GetComponent(int index) const {
        if (!HasComponent(index)) [[unlikely]] {
            ThrowMissing(index);
        }
        if (IComponent* flag = _store->SharedFlag(index)) {
            return flag;
        }
        return static_cast<IComponent*>(AddressOf(index));
    }

    void Destroy();

    void Retain(const void* owner);
    void Release(const void* owner);
    int retainCount() const { return _retainCount; }
    bool IsRetainedBy(const void* owner) const;

    // Framework owners keep their own set; these are the constant-time forms of Retain/Release.
    void Retain(RetainSet& owner) {
        if (owner._store != _store) [[unlikely]] {
            _store->Bind(owner);
        }
        if (owner.Holds(_slot)) [[unlikely]] {
            ThrowRetainedTwice(owner.owner());
        }
        owner.Set(_slot);
        ++_retainCount;
    }
    void Release(RetainSet& owner) {
        if (!owner.Holds(_slot)) [[unlikely]] {
            ThrowNotRetained(owner.owner());
        }
        owner.Clear(_slot);
        if (--_retainCount == 0) {
            _store->owner().OnEntityReleased(*this);
        }
    }
    // Moves a retain from one owner to another without letting go of the entity.
    void HandOver(RetainSet& from, RetainSet& to);

    std::string ToString() const;

protected:
    Entity() = default;
    ~Entity() = default;

    // The typed interface of generated entities: read, add or replace one data component.
    // Reading needs only a declaration of T; adding and replacing need its definition.
    template <class T>
    T& Get(int index) const {
        if (!HasComponent(index)) [[unlikely]] {
            ThrowMissing(index);
        }
        return *static_cast<T*>(AddressOf(index));
    }

    // Fills the component in place (or, for an add, the unused instance of the slot) and tells the
    // groups. A replace of a component with owning fields fills a spare and swaps it in, so a copy
    // that throws leaves the component as it was.
    template <class T, class Fill>
    void PutComponent(int index, ComponentChange change, Fill&& fill) {
        if (!_isEnabled) [[unlikely]] {
            ThrowDisabled(change == ComponentChange::Add ? "add" : "replace", index);
        }
        Column<T>& column = _store->ColumnFor<T>(index);
        if (!HasComponent(index)) {
            T& component = column.At(_slot);
            fill(component);
            MarkAdded(index, &component);
            return;
        }
        if (change == ComponentChange::Add) [[unlikely]] {
            ThrowAlreadyHas(index);
        }
        T& component = column.Existing(_slot);
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Plain data: filling only assigns, so it writes in place.
            if (!_store->KeepsPrevious(index)) {
                fill(component);
                if (_store->IsWatched(index)) {
                    _store->owner().OnComponentReplaced(*this, index, &component, &component);
                }
                return;
            }
            LentSpare<T> previous(column);
            *previous = component;
            fill(component);
            _store->owner().OnComponentReplaced(*this, index, previous.get(), &component);
        } else {
            LentSpare<T> staged(column);
            fill(*staged);
            using std::swap;
            swap(component, *staged);
            if (_store->IsWatched(index)) {
                _store->owner().OnComponentReplaced(*this, index, staged.get(), &component);
            }
        }
    }

    void SetFlag(int index, bool value);

private:
    template <class TEntity>
    friend class Context;

    void* AddressOf(int index) const {
        const ColumnView& view = _columns[index];
        return view.pages[static_cast<unsigned>(_slot) >> Ecs::kPageShift] +
               static_cast<std::size_t>(_slot & Ecs::kPageMask) * view.stride;
    }
    void MarkAdded(int index, IComponent* component) {
        _bits[index >> 6] |= std::uint64_t{1} << (index & 63);
        if (_store->IsWatched(index)) {
            _store->owner().OnComponentAdded(*this, index, component);
        }
    }

    void Initialize(ComponentStore* store, int slot, std::uint64_t* bits);
    void Reactivate(int creationIndex);
    void InternalDestroy();
    void RemoveAt(int index);
    void CheckCanAdd(int index) const;

    [[noreturn]] void ThrowDisabled(const char* action, int index) const;
    [[noreturn]] void ThrowAlreadyHas(int index) const;
    [[noreturn]] void ThrowMissing(int index) const;
    [[noreturn]] void ThrowRetainedTwice(const void* owner) const;
    [[noreturn]] void ThrowNotRetained(const void* owner) const;

    static constexpr int kInlineWords = 3;

    ComponentStore* _store = nullptr;
    const ColumnView* _columns = nullptr;
    std::uint64_t* _bits = _inlineBits;
    std::uint64_t _inlineBits[kInlineWords] = {};
    int _creationIndex = -1;
    int _slot = -1;
    unsigned _generation = 0;
    int _retainCount = 0;
    bool _isEnabled = false;
};

} // namespace Quillon
