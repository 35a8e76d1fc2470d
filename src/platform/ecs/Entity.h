#pragma once

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/IComponent.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quillon {

class Entity;

// What an entity tells the context that owns it. Only contexts implement it; it is called only
// when a group looks at the component slot concerned, or for the entity's own life.
class IEntityOwner {
public:
    // Called, when a group with entry checks looks at the slot, with the change already showing
    // on the entity but before anyone has seen it; throws to refuse it, and the entity then undoes
    // the change. `previous` or `next` is null for add or remove.
    virtual void CheckComponentChange(Entity& entity, int index, IComponent* previous, IComponent* next) = 0;
    virtual void OnComponentAdded(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* next) = 0;
    virtual void OnDestroyEntity(Entity& entity) = 0;
    virtual void OnEntityReleased(Entity& entity) = 0;

protected:
    ~IEntityOwner() = default;
};

enum class ComponentChange { Add, Replace };

// A fill of a component, without its type: how adds and replaces reach the untyped path.
struct ComponentFill {
    void (*call)(void* closure, IComponent& component);
    void* closure;
    void operator()(IComponent& component) const { call(closure, component); }
};

namespace Ecs {
// Entity objects live in aligned chunks of kChunkBytes, one cell each, after the chunk's header;
// an entity finds its header, and so its state, from its own address.
inline constexpr std::uintptr_t kChunkBytes = 16384;

// What an entity is, apart from its components: kept by storage slot in the context, so walking
// entities or following handles touches these few bytes, not the entity objects.
struct EntityState {
    std::int64_t creationIndex = -1;
    std::uint32_t generationAndEnabled = 0; // generation << 1 | enabled
    std::int32_t retainCount = 0;
    // followed by one word of component bits per 64 component slots
};

struct ChunkHeader {
    ComponentStore* store;
    const ColumnView* columns;
    const ComponentSlotState* slots; // the store's, by component slot
    std::byte* states;               // one EntityState and its bits per cell
    int firstSlot;                   // storage slot of the first cell
    int stateStride;                 // bytes per state
    int cellShift;                   // log2 of the cell size
    int headerCells;                 // cells taken by this header
};
} // namespace Ecs

// An entity: a creation index, a bit per component slot (its components live in the context's
// columns, see ComponentStore.h) and a count of the owners that keep it from going back to the
// pool. Entities are made and reused only by their context; the object itself holds no state.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // 64 bits: contexts that are never reset make an entity per contact for the whole run.
    [[gnu::always_inline]] std::int64_t creationIndex() const { return State().creationIndex; }
    [[gnu::always_inline]] bool isEnabled() const { return (State().generationAndEnabled & 1u) != 0; }
    int totalComponents() const { return Chunk().store->totalComponents(); }
    // Bumps every time the entity object is reused, so stale handles can tell.
    [[gnu::always_inline]] unsigned generation() const { return State().generationAndEnabled >> 1; }
    // Stable position of this entity object in its context's storage.
    [[gnu::always_inline]] int slot() const {
        const Ecs::ChunkHeader& chunk = Chunk();
        return chunk.firstSlot + Cell(chunk);
    }
    const ContextInfo& contextInfo() const { return Chunk().store->info(); }

    [[gnu::always_inline]] bool HasComponent(int index) const {
        return ((Bits()[index >> 6] >> (index & 63)) & 1u) != 0;
    }
    int componentCount() const;

    // The untyped interface: components handed around as IComponent pointers. CreateComponent
    // gives the instance to fill for an add or a replace of that slot; its fields keep whatever a
    // previous user left. Flags are added with their shared instance, SharedFlag(index).
    template <class T>
    T* CreateComponent(int index) {
        ComponentStore& store = *Chunk().store;
        Column& column = store.ColumnFor<T>(index);
        if (HasComponent(index)) {
            return static_cast<T*>(column.Lend());
        }
        T* current = static_cast<T*>(column.At(slot()));
        return store.AnyHeld() && store.IsHeld(current) ? static_cast<T*>(column.Lend()) : current;
    }
    IComponent* SharedFlag(int index) const;
    void AddComponent(int index, IComponent* component);
    void ReplaceComponent(int index, IComponent* component);
    void RemoveComponent(int index) {
        const Ecs::ChunkHeader& chunk = Chunk();
        Ecs::EntityState& state = StateOf(chunk, Cell(chunk));
        std::uint64_t* bits = BitsOf(state);
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(chunk.store->totalComponents()) ||
            (state.generationAndEnabled & 1u) == 0 || ((bits[index >> 6] >> (index & 63)) & 1u) == 0)
            [[unlikely]] {
            RefuseRemove(index);
        }
        bits[index >> 6] &= ~(std::uint64_t{1} << (index & 63));
        const ComponentSlotState& watch = chunk.slots[index];
        if (watch.groups > 0) {
            // Nobody checks or hears of the component itself: only memberships change.
            if (watch.observed == 0 && watch.checks == 0) {
                chunk.store->owner().OnComponentRemoved(*this, index, nullptr);
            } else {
                NotifyRemoved(index);
            }
        }
    }
    // A data component read as what its slot holds (T must be that type); needs only a
    // declaration of T, so entity headers can stay light.
    template <class T>
    [[gnu::always_inline]] T& Get(int index) const {
        if (!HasComponent(index)) [[unlikely]] {
            ThrowMissing(index);
        }
        return *static_cast<T*>(AddressOf(index));
    }
    IComponent* GetComponent(int index) const {
        if (!HasComponent(index)) [[unlikely]] {
            ThrowMissing(index);
        }
        if (IComponent* flag = Chunk().store->SharedFlag(index)) {
            return flag;
        }
        return Chunk().store->ColumnAt(index)->Base(AddressOf(index));
    }

    void Destroy();

    void Retain(const void* owner);
    void Release(const void* owner);
    int retainCount() const { return State().retainCount; }
    bool IsRetainedBy(const void* owner) const;

    // Framework owners keep their own set; these are the constant-time forms of Retain/Release.
    void Retain(RetainSet& owner) {
        const Ecs::ChunkHeader& chunk = Chunk();
        const int cell = Cell(chunk);
        const int slot = chunk.firstSlot + cell;
        if (owner._store != chunk.store) [[unlikely]] {
            chunk.store->Bind(owner);
        }
        if (owner.Holds(slot)) [[unlikely]] {
            ThrowRetainedTwice(owner.owner());
        }
        owner.Set(slot);
        ++StateOf(chunk, cell).retainCount;
    }
    void Release(RetainSet& owner) {
        const Ecs::ChunkHeader& chunk = Chunk();
        const int cell = Cell(chunk);
        const int slot = chunk.firstSlot + cell;
        if (!owner.Holds(slot)) [[unlikely]] {
            ThrowNotRetained(owner.owner());
        }
        owner.Clear(slot);
        if (--StateOf(chunk, cell).retainCount == 0) {
            chunk.store->owner().OnEntityReleased(*this);
        }
    }
    // Moves a retain from one owner to another without letting go of the entity.
    void HandOver(RetainSet& from, RetainSet& to);

    std::string ToString() const;

protected:
    Entity() = default;
    ~Entity() = default;

    // The typed interface of generated entities: add or replace one data component. Adding and
    // replacing need T's definition.
    // Fills the component in place (or, for an add, the unused instance of the slot) and tells the
    // groups. The usual replace, of plain data nobody holds or checks, is inline; everything else
    // goes through one untyped path (PutSlow), so each component type adds little code.
    template <class T, class Fill>
    void PutComponent(int index, ComponentChange change, Fill&& fill) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            const Ecs::ChunkHeader& chunk = Chunk();
            const int cell = Cell(chunk);
            Ecs::EntityState& state = StateOf(chunk, cell);
            const ComponentStore& store = *chunk.store;
            const ComponentSlotState& watch = chunk.slots[index];
            if (change == ComponentChange::Replace && (state.generationAndEnabled & 1u) != 0 &&
                ((BitsOf(state)[index >> 6] >> (index & 63)) & 1u) != 0 && watch.checks == 0 &&
                watch.valueReaders == 0 && !store.AnyHeld()) {
                // Present, so its column exists and holds T (checked by the add); nothing relocated.
                const int slot = chunk.firstSlot + cell;
                const ColumnView& view = chunk.columns[index];
                T& component =
                    *reinterpret_cast<T*>(view.pages[static_cast<unsigned>(slot) >> Ecs::kPageShift] +
                                          static_cast<std::size_t>(slot & Ecs::kPageMask) * view.stride);
                fill(component);
                if (watch.observed > 0) {
                    store.owner().OnComponentReplaced(*this, index, &component, &component);
                }
                return;
            }
        }
        if constexpr (std::is_trivially_copyable_v<T>) {
            // The usual add: nothing checks the slot and nothing is held, so the entity's own
            // instance takes the values and no undo is needed. A column of T with the entity's
            // page made and nothing relocated gives the instance without asking the column.
            const Ecs::ChunkHeader& chunk = Chunk();
            const int cell = Cell(chunk);
            Ecs::EntityState& state = StateOf(chunk, cell);
            ComponentStore& store = *chunk.store;
            std::uint64_t& word = BitsOf(state)[index >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (index & 63);
            const ComponentSlotState& watch = chunk.slots[index];
            if (change == ComponentChange::Add && (state.generationAndEnabled & 1u) != 0 &&
                (word & bit) == 0 && watch.checks == 0 && !store.AnyHeld()) {
                const unsigned slot = static_cast<unsigned>(chunk.firstSlot + cell);
                const unsigned page = slot >> Ecs::kPageShift;
                const ColumnView& view = chunk.columns[index];
                T* component;
                if (view.type == &typeid(T) && page < view.pageCount && view.pages[page] != nullptr &&
                    view.relocated == 0) [[likely]] {
                    component = reinterpret_cast<T*>(
                        view.pages[page] + static_cast<std::size_t>(slot & Ecs::kPageMask) * view.stride);
                } else {
                    component =
                        static_cast<T*>(store.template ColumnFor<T>(index).At(static_cast<int>(slot)));
                }
                fill(*component);
                word |= bit;
                if (watch.groups > 0) {
                    store.owner().OnComponentAdded(*this, index, component);
                }
                return;
            }
        }
        Column& column = Chunk().store->template ColumnFor<T>(index);
        using Closure = std::remove_reference_t<Fill>;
        ComponentFill untyped{[](void* closure, IComponent& component) {
                                  (*static_cast<Closure*>(closure))(static_cast<T&>(component));
                              },
                              const_cast<void*>(static_cast<const void*>(std::addressof(fill)))};
        PutSlow(index, change, column, untyped, std::is_trivially_copyable_v<T>);
    }

    // Adds or replaces a data component through its Assign, the one place that sets its fields.
    template <class T, class... Args>
    void PutFields(int index, ComponentChange change, Args&&... args) {
        PutComponent<T>(index, change, [&](T& component) { component.Assign(std::forward<Args>(args)...); });
    }

    void SetFlag(int index, bool value);

private:
    template <class TEntity>
    friend class Context;

    [[gnu::always_inline]] const Ecs::ChunkHeader& Chunk() const {
        return *reinterpret_cast<const Ecs::ChunkHeader*>(reinterpret_cast<std::uintptr_t>(this) &
                                                          ~(Ecs::kChunkBytes - 1));
    }
    [[gnu::always_inline]] int Cell(const Ecs::ChunkHeader& chunk) const {
        return static_cast<int>((reinterpret_cast<std::uintptr_t>(this) & (Ecs::kChunkBytes - 1)) >>
                                chunk.cellShift) -
               chunk.headerCells;
    }
    [[gnu::always_inline]] static Ecs::EntityState& StateOf(const Ecs::ChunkHeader& chunk, int cell) {
        return *reinterpret_cast<Ecs::EntityState*>(chunk.states +
                                                    static_cast<std::size_t>(cell) * chunk.stateStride);
    }
    [[gnu::always_inline]] Ecs::EntityState& State() const {
        const Ecs::ChunkHeader& chunk = Chunk();
        return StateOf(chunk, Cell(chunk));
    }
    [[gnu::always_inline]] static std::uint64_t* BitsOf(Ecs::EntityState& state) {
        return reinterpret_cast<std::uint64_t*>(&state + 1);
    }
    [[gnu::always_inline]] std::uint64_t* Bits() const { return BitsOf(State()); }

    // The current instance of a component the entity has (see Column::At).
    [[gnu::always_inline]] void* AddressOf(int index) const {
        const Ecs::ChunkHeader& chunk = Chunk();
        const unsigned slot = static_cast<unsigned>(chunk.firstSlot + Cell(chunk));
        const ColumnView& view = chunk.columns[index];
        if (view.relocated != 0) [[unlikely]] {
            return RelocatedAddress(index);
        }
        return view.pages[slot >> Ecs::kPageShift] +
               static_cast<std::size_t>(slot & Ecs::kPageMask) * view.stride;
    }
    IComponent* ComponentPointer(int index) const;
    void* RelocatedAddress(int index) const;
    void SetBit(int index) { Bits()[index >> 6] |= std::uint64_t{1} << (index & 63); }
    void ClearBit(int index) { Bits()[index >> 6] &= ~(std::uint64_t{1} << (index & 63)); }
    void CheckChange(ComponentStore& store, int index, IComponent* previous, IComponent* next) {
        if (store.HasChecks(index)) {
            store.owner().CheckComponentChange(*this, index, previous, next);
        }
    }

    // Every add and replace but the inline one: fills the component, or a spare when the
    // component is held (it then relocates) or has owning fields (it is swapped in), keeps the
    // previous value for observers that read it, runs entry checks and undoes a refused change.
    void PutSlow(int index, ComponentChange change, Column& column, ComponentFill fill, bool plainData);

    void Reactivate(std::int64_t creationIndex);
    void InternalDestroy();
    void RemoveAt(int index);
    void NotifyRemoved(int index);
    [[noreturn]] void RefuseRemove(int index) const;
    void CheckCanAdd(int index) const;

    [[noreturn]] void ThrowDisabled(const char* action, int index) const;
    [[noreturn]] void ThrowAlreadyHas(int index) const;
    [[noreturn]] void ThrowMissing(int index) const;
    [[noreturn]] void ThrowRetainedTwice(const void* owner) const;
    [[noreturn]] void ThrowNotRetained(const void* owner) const;
};

} // namespace Quillon
