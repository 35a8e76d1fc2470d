#pragma once

#include "platform/ecs/IComponent.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillon {

class ComponentStore;

namespace Ecs {
inline constexpr int kPageShift = 8;
inline constexpr int kPageSize = 1 << kPageShift;
inline constexpr int kPageMask = kPageSize - 1;
} // namespace Ecs

// What an entity needs to reach the components of one slot without knowing their type.
struct ColumnView {
    char* const* pages = nullptr;
    std::uint32_t stride = 0;
    std::uint32_t relocated = 0;          // components living in a spare while their own instance is held
    const std::type_info* type = nullptr; // of the components, once the column exists
    std::uint32_t pageCount = 0;          // entries in pages; a page not made yet is null
};

// What storage needs to know of one component type; everything else about columns is untyped,
// so each component type adds a handful of small functions. Plain data (trivially copyable)
// is copied, moved and swapped as bytes.
struct ComponentOps {
    const std::type_info* type;
    std::size_t size;
    std::size_t alignment;
    bool plain;
    void (*constructAll)(void* first, int count); // value-initialised
    void (*destroyAll)(void* first, int count);   // null when there is nothing to destroy
    void* (*create)();
    void (*destroy)(void* component);
    void (*move)(void* to, void* from); // null for plain data
    void (*swap)(void* a, void* b);     // null for plain data
    IComponent* (*base)(void* component);
    void* (*raw)(IComponent* component);
};

namespace Detail {
template <class T>
void ConstructAll(void* first, int count) {
    for (int i = 0; i < count; ++i) {
        new (static_cast<T*>(first) + i) T();
    }
}
template <class T>
void DestroyAll(void* first, int count) {
    for (int i = 0; i < count; ++i) {
        (static_cast<T*>(first) + i)->~T();
    }
}
template <class T>
void* Create() {
    return new T();
}
template <class T>
void Destroy(void* component) {
    delete static_cast<T*>(component);
}
template <class T>
void Move(void* to, void* from) {
    *static_cast<T*>(to) = std::move(*static_cast<T*>(from));
}
template <class T>
void Swap(void* a, void* b) {
    using std::swap;
    swap(*static_cast<T*>(a), *static_cast<T*>(b));
}
template <class T>
IComponent* Base(void* component) {
    return static_cast<T*>(component);
}
template <class T>
void* Raw(IComponent* component) {
    return static_cast<T*>(component);
}
} // namespace Detail

template <class T>
inline constexpr ComponentOps kComponentOps{
    &typeid(T),
    sizeof(T),
    alignof(T),
    std::is_trivially_copyable_v<T>,
    &Detail::ConstructAll<T>,
    std::is_trivially_destructible_v<T> ? nullptr : &Detail::DestroyAll<T>,
    &Detail::Create<T>,
    &Detail::Destroy<T>,
    std::is_trivially_copyable_v<T> ? nullptr : &Detail::Move<T>,
    std::is_trivially_copyable_v<T> ? nullptr : &Detail::Swap<T>,
    &Detail::Base<T>,
    &Detail::Raw<T>,
};

// The components of one slot, by storage slot, in pages that never move. Spares are whole
// instances lent for a replace (the staged new value or the previous one, while observers look)
// or standing in for an instance that is held. "Current" is the instance the entity at a slot
// uses: its own, or a spare while its own is held (relocated).
class Column {
public:
    Column(const ComponentOps& ops, ColumnView& view);
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    ~Column();

    template <class T>
    bool Holds() const {
        return _ops.type == &typeid(T) || *_ops.type == typeid(T);
    }
    const std::type_info& type() const { return *_ops.type; }
    bool IsPlain() const { return _ops.plain; }

    // The slot's current instance, making its page when needed.
    [[gnu::always_inline]] void* At(int slot) {
        const std::size_t page = static_cast<std::size_t>(slot) >> Ecs::kPageShift;
        if (page >= _pages.size() || _pages[page] == nullptr) [[unlikely]] {
            AddPage(page);
        }
        return _relocations.empty() ? Own(slot) : RelocatedOrOwn(slot);
    }
    IComponent* Current(int slot) { return Base(At(slot)); }
    IComponent* Base(void* component) const {
        return _baseAtStart ? static_cast<IComponent*>(component) : _ops.base(component);
    }

    void* Lend();
    IComponent* LendSpare() { return Base(Lend()); }
    bool IsLent(const IComponent* component) const;
    void ReturnSpare(IComponent* component);
    void MoveIn(int slot, IComponent* spare) { Move(At(slot), Raw(spare)); }
    void SwapIn(int slot, IComponent* spare) { Swap(At(slot), Raw(spare)); }
    // Plain data only: keeps the previous value apart before it is written in place.
    void CopyCurrentTo(int slot, IComponent* spare) { std::memcpy(Raw(spare), At(slot), _ops.size); }

    // Makes a lent spare the slot's current instance; returns the spare it replaces, if any.
    IComponent* Relocate(int slot, IComponent* spare);
    void UndoRelocation(int slot, IComponent* spare, IComponent* before);
    // Takes back a spare that served as a relocated instance.
    void FreeSpare(IComponent* spare) { _spares.push_back(Raw(spare)); }
    // Moves every relocated component home whose own instance and spare are no longer held.
    void Settle(const ComponentStore& store);

private:
    struct Relocation {
        int slot;
        void* spare; // owned while it is the slot's current instance
    };

    void* Own(int slot) const {
        return _pages[static_cast<std::size_t>(slot) >> Ecs::kPageShift] +
               static_cast<std::size_t>(slot & Ecs::kPageMask) * _ops.size;
    }
    void* RelocatedOrOwn(int slot) const;
    void* Raw(IComponent* component) const { return _baseAtStart ? component : _ops.raw(component); }
    void AddPage(std::size_t page);
    void Move(void* to, void* from) const;
    void Swap(void* a, void* b) const;
    void Unlend(void* spare);

    const ComponentOps& _ops;
    bool _baseAtStart; // the usual layout: the IComponent base sits where the component starts
    ColumnView& _view;
    std::vector<char*> _pages;
    std::vector<void*> _spares;
    std::vector<void*> _lent;
    std::vector<Relocation> _relocations;
};

} // namespace Quillon
