#pragma once

#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/IComponent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// How a context stores its entities' components.
//
// - Every entity object has a storage slot: its place in the context, fixed for the object's
//   life (the object is reused, never freed, while the context lives).
// - Each data component slot of the context has one column: components by value, indexed by the
//   entity's storage slot, in pages of kPageSize that never move. A reference to a component
//   stays valid until that component is removed, whatever other entities do.
// - An entity keeps one bit per component slot; reading a component is a bit test and three
//   loads (the column's page table, the page, the element), inline in the accessors.
// - Flags store nothing: the bit is the flag, and reading one yields the context's shared instance.
// - A replace writes in place. When a group whose observers read component values (an entity
//   index) watches the slot, the previous value goes to a spare instance first, for them.
// - A held component (ComponentHold) is never written: while it is held, the entity's component
//   moves to a spare ("relocated"), and moves back when the last hold ends.
// - Retains are counted on the entity; every owner keeps its own bit per storage slot, so a second
//   retain by the same owner and a release by a stranger are refused in constant time.
namespace Quillon {

class ComponentStore;
class Entity;
class IEntityOwner;

namespace Ecs {
inline constexpr int kPageShift = 8;
inline constexpr int kPageSize = 1 << kPageShift;
inline constexpr int kPageMask = kPageSize - 1;
} // namespace Ecs

// What an entity needs to reach the components of one slot without knowing their type.
struct ColumnView {
    char* const* pages = nullptr;
    std::uint32_t stride = 0;
    std::uint32_t relocated = 0; // components living in a spare while their own instance is held
};

class ColumnBase {
public:
    ColumnBase(const ColumnBase&) = delete;
    ColumnBase& operator=(const ColumnBase&) = delete;
    virtual ~ColumnBase() = default;

    template <class T>
    bool Holds() const {
        return _type == &typeid(T) || *_type == typeid(T);
    }
    const std::type_info& type() const { return *_type; }

    // The untyped side, for code that hands components around as IComponent pointers. "Current"
    // is the instance the entity at the slot uses: its own, or a spare while its own is held.
    virtual IComponent* Current(int slot) = 0;
    virtual IComponent* LendSpare() = 0;
    virtual bool IsLent(const IComponent* component) const = 0;
    virtual void ReturnSpare(IComponent* component) = 0;
    virtual void MoveIn(int slot, IComponent* spare) = 0;
    virtual void SwapIn(int slot, IComponent* spare) = 0;
    // Makes a lent spare the slot's current instance; returns the spare it replaces, if any.
    virtual IComponent* Relocate(int slot, IComponent* spare) = 0;
    virtual void UndoRelocation(int slot, IComponent* spare, IComponent* before) = 0;
    // Takes back a spare that served as a relocated instance.
    virtual void FreeSpare(IComponent* spare) = 0;
    // Moves every relocated component home whose own instance and spare are no longer held.
    virtual void Settle(const ComponentStore& store) = 0;

protected:
    ColumnBase(const std::type_info& type, ColumnView& view) : _type(&type), _view(view) {}

    const std::type_info* _type;
    ColumnView& _view;
};

// The components of one slot, by storage slot. Spares are whole instances lent for a replace:
// either the staged new value or the previous one, while observers look at it.
template <class T>
class Column final : public ColumnBase {
    static_assert(std::is_base_of_v<IComponent, T>, "components derive from IComponent");

public:
    explicit Column(ColumnView& view) : ColumnBase(typeid(T), view) { _view.stride = sizeof(T); }

    ~Column() override {
        _view.pages = nullptr;
        for (char* page : _pageData) {
            delete[] reinterpret_cast<T*>(page);
        }
        for (T* spare : _lent) {
            delete spare;
        }
        for (const Relocation& relocation : _relocations) {
            delete relocation.spare;
        }
    }

    // The slot's current instance, making its page when needed.
    T& At(int slot) {
        const std::size_t page = static_cast<std::size_t>(slot) >> Ecs::kPageShift;
        if (page >= _pageData.size() || _pageData[page] == nullptr) [[unlikely]] {
            AddPage(page);
        }
        return CurrentAt(slot);
    }

    T& CurrentAt(int slot) {
        if (!_relocations.empty()) [[unlikely]] {
            for (const Relocation& relocation : _relocations) {
                if (relocation.slot == slot) {
                    return *relocation.spare;
                }
            }
        }
        return Existing(slot);
    }

    // The slot's own instance, whose page exists: one that holds or held a component.
    T& Existing(int slot) {
        return reinterpret_cast<T*>(
            _pageData[static_cast<std::size_t>(slot) >> Ecs::kPageShift])[slot & Ecs::kPageMask];
    }

    T& Lend() {
        T* spare;
        if (_spares.empty()) {
            spare = new T();
        } else {
            spare = _spares.back().release();
            _spares.pop_back();
        }
        _lent.push_back(spare);
        return *spare;
    }

    void Return(T& spare) {
        for (std::size_t i = _lent.size(); i-- > 0;) {
            if (_lent[i] == &spare) {
                _lent[i] = _lent.back();
                _lent.pop_back();
                _spares.emplace_back(&spare);
                return;
            }
        }
    }

    IComponent* Current(int slot) override { return &At(slot); }
    IComponent* LendSpare() override { return &Lend(); }
    bool IsLent(const IComponent* component) const override {
        for (const T* spare : _lent) {
            if (static_cast<const IComponent*>(spare) == component) {
                return true;
            }
        }
        return false;
    }
    void ReturnSpare(IComponent* component) override { Return(static_cast<T&>(*component)); }
    void MoveIn(int slot, IComponent* spare) override {
        CurrentAt(slot) = std::move(static_cast<T&>(*spare));
    }
    void SwapIn(int slot, IComponent* spare) override {
        using std::swap;
        swap(CurrentAt(slot), static_cast<T&>(*spare));
    }

    IComponent* Relocate(int slot, IComponent* spare) override {
        T* typed = static_cast<T*>(spare);
        Unlend(*typed);
        for (Relocation& relocation : _relocations) {
            if (relocation.slot == slot) {
                T* before = relocation.spare;
                relocation.spare = typed;
                return before;
            }
        }
        _relocations.push_back({slot, typed});
        _view.relocated = static_cast<std::uint32_t>(_relocations.size());
        return nullptr;
    }

    void UndoRelocation(int slot, IComponent* spare, IComponent* before) override {
        for (std::size_t i = 0; i < _relocations.size(); ++i) {
            if (_relocations[i].slot == slot) {
                if (before != nullptr) {
                    _relocations[i].spare = static_cast<T*>(before);
                } else {
                    _relocations[i] = _relocations.back();
                    _relocations.pop_back();
                    _view.relocated = static_cast<std::uint32_t>(_relocations.size());
                }
                break;
            }
        }
        _spares.emplace_back(static_cast<T*>(spare));
    }

    void FreeSpare(IComponent* spare) override { _spares.emplace_back(static_cast<T*>(spare)); }

    void Settle(const ComponentStore& store) override;

private:
    struct Relocation {
        int slot;
        T* spare; // owned while it is the slot's current instance
    };

    void Unlend(T& spare) {
        for (std::size_t i = _lent.size(); i-- > 0;) {
            if (_lent[i] == &spare) {
                _lent[i] = _lent.back();
                _lent.pop_back();
                return;
            }
        }
    }

    void AddPage(std::size_t page) {
        if (page >= _pageData.size()) {
            _pageData.resize(page + 1, nullptr);
            _view.pages = _pageData.data();
        }
        _pageData[page] = reinterpret_cast<char*>(new T[Ecs::kPageSize]());
    }

    std::vector<char*> _pageData;
    std::vector<std::unique_ptr<T>> _spares;
    std::vector<T*> _lent;
    std::vector<Relocation> _relocations;
};

// A spare lent for the length of one replace.
template <class T>
class LentSpare {
public:
    explicit LentSpare(Column<T>& column) : _column(column), _spare(column.Lend()) {}
    LentSpare(const LentSpare&) = delete;
    LentSpare& operator=(const LentSpare&) = delete;
    ~LentSpare() {
        if (!_kept) {
            _column.Return(_spare);
        }
    }
    T& operator*() const { return _spare; }
    T* get() const { return &_spare; }
    // The spare stays out: it became a component instance (see Column::Relocate).
    T* Keep() {
        _kept = true;
        return &_spare;
    }

private:
    Column<T>& _column;
    T& _spare;
    bool _kept = false;
};

// The entities one owner retains, as a bit per storage slot of one context.
class RetainSet {
public:
    explicit RetainSet(const void* owner) : _owner(owner) {}
    RetainSet(const RetainSet&) = delete;
    RetainSet& operator=(const RetainSet&) = delete;
    ~RetainSet();

    const void* owner() const { return _owner; }
    bool Holds(int slot) const {
        const std::size_t word = static_cast<std::size_t>(slot) >> 6;
        return word < _words.size() && ((_words[word] >> (slot & 63)) & 1u) != 0;
    }

private:
    friend class Entity;
    friend class ComponentStore;

    void Set(int slot) {
        const std::size_t word = static_cast<std::size_t>(slot) >> 6;
        if (word >= _words.size()) {
            _words.resize(word + 1 + _words.size() / 2, 0);
        }
        _words[word] |= std::uint64_t{1} << (slot & 63);
    }
    void Clear(int slot) {
        _words[static_cast<std::size_t>(slot) >> 6] &= ~(std::uint64_t{1} << (slot & 63));
    }

    const void* _owner;
    ComponentStore* _store = nullptr; // the context whose entities it holds, once it holds one
    std::vector<std::uint64_t> _words;
};

struct ComponentSlotState {
    int groups = 0;       // groups that look at the slot
    int valueReaders = 0; // of those, groups with an observer that reads component values
    int checks = 0;       // of those, groups with an entry check that may refuse a change
    int observed = 0;     // of those, groups with observers: only they hear of replaces
};

// The untyped storage of one context: columns, shared flags, the groups' interest per slot and
// the owners that retain its entities. Owned by the context; entities point to it.
class ComponentStore {
public:
    ComponentStore(IEntityOwner& owner, const ContextInfo& info, int totalComponents)
        : _owner(owner), _info(info), _totalComponents(totalComponents),
          _wordsPerEntity((totalComponents + 63) / 64), _views(new ColumnView[totalComponents]),
          _columns(totalComponents), _sharedFlags(totalComponents), _flags(totalComponents, nullptr),
          _slots(totalComponents) {}
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;
    ~ComponentStore();

    IEntityOwner& owner() const { return _owner; }
    const ContextInfo& info() const { return _info; }
    int totalComponents() const { return _totalComponents; }
    int wordsPerEntity() const { return _wordsPerEntity; }
    const ColumnView* views() const { return _views.get(); }

    template <class T>
    Column<T>& ColumnFor(int index) {
        ColumnBase* column = _columns[index].get();
        if (column == nullptr || !column->Holds<T>()) [[unlikely]] {
            return MakeColumn<T>(index);
        }
        return static_cast<Column<T>&>(*column);
    }
    ColumnBase* ColumnAt(int index) const { return _columns[index].get(); }

    template <class T>
    void RegisterSharedFlag(int index, std::unique_ptr<T> flag) {
        static_assert(std::is_base_of_v<IComponent, T>, "flags derive from IComponent");
        CheckIndex(index);
        if (_columns[index] != nullptr) {
            throw EcsException("Component " + ComponentName(index) + " of context '" + _info.name +
                                   "' holds data; it cannot be a flag.",
                               "Register shared flags for flag components only.");
        }
        _sharedFlags[index] = std::shared_ptr<T>(std::move(flag));
        _flags[index] = _sharedFlags[index].get();
    }
    IComponent* SharedFlag(int index) const { return _flags[index]; }
    bool IsFlag(int index) const { return _flags[index] != nullptr; }

    const ComponentSlotState& SlotState(int index) const { return _slots[index]; }
    bool IsWatched(int index) const { return _slots[index].groups > 0; }
    bool KeepsPrevious(int index) const { return _slots[index].valueReaders > 0; }
    bool HasChecks(int index) const { return _slots[index].checks > 0; }
    void AddGroup(int index) { ++_slots[index].groups; }
    void AddValueReader(int index) { ++_slots[index].valueReaders; }
    void RemoveValueReader(int index) { --_slots[index].valueReaders; }
    bool IsObserved(int index) const { return _slots[index].observed > 0; }
    void AddObserved(int index) { ++_slots[index].observed; }
    void RemoveObserved(int index) { --_slots[index].observed; }
    void AddCheck(int index) { ++_slots[index].checks; }
    void RemoveCheck(int index) { --_slots[index].checks; }

    // Holds (see ComponentHold): a held instance is never written; holds nest.
    bool AnyHeld() const { return !_holds.empty(); }
    bool IsHeld(const IComponent* component) const {
        for (const Hold& hold : _holds) {
            if (hold.component == component) {
                return true;
            }
        }
        return false;
    }
    void HoldComponent(const IComponent* component);
    void ReleaseComponent(const IComponent* component) noexcept;
    // A held spare that is no longer any entity's component: it goes back when its holds end.
    void LeaveSpare(ColumnBase& column, IComponent* spare) { _leftSpares.push_back({&column, spare}); }
    void NoteRelocation() { _mayHaveRelocations = true; }
    // Whether a change of the slot must take the careful way: holds or entry checks.
    bool NeedsCare(int index) const { return !_holds.empty() || _slots[index].checks > 0; }

    // Owners that retain through a plain pointer get a set of their own, kept while the context lives.
    RetainSet& RetainSetOf(const void* owner);
    RetainSet* FindRetainSet(const void* owner) const;

    void CheckIndex(int index) const;
    const std::string& ComponentName(int index) const;

private:
    friend class RetainSet;
    friend class Entity;

    template <class T>
    Column<T>& MakeColumn(int index) {
        CheckIndex(index);
        if (_columns[index] != nullptr) {
            throw EcsException("Component " + ComponentName(index) + " of context '" + _info.name +
                                   "' is a " + _columns[index]->type().name() + ", not a " +
                                   typeid(T).name() + ".",
                               "Every slot holds one component type.");
        }
        if (IsFlag(index)) {
            throw EcsException("Component " + ComponentName(index) + " of context '" + _info.name +
                                   "' is a flag; it holds no data.",
                               "Set a flag through its shared instance.");
        }
        auto column = std::make_unique<Column<T>>(_views[index]);
        Column<T>& result = *column;
        _columns[index] = std::move(column);
        return result;
    }

    void Bind(RetainSet& set);
    void Unbind(RetainSet& set);
    void SettleHolds() noexcept;

    struct Hold {
        const IComponent* component;
        int count;
    };
    struct LeftSpare {
        ColumnBase* column;
        IComponent* spare;
    };

    IEntityOwner& _owner;
    const ContextInfo& _info;
    int _totalComponents;
    int _wordsPerEntity;
    std::unique_ptr<ColumnView[]> _views;
    std::vector<std::unique_ptr<ColumnBase>> _columns;
    std::vector<std::shared_ptr<IComponent>> _sharedFlags;
    std::vector<IComponent*> _flags;
    std::vector<ComponentSlotState> _slots;
    std::unordered_map<const void*, RetainSet*> _retainSets;
    std::vector<std::unique_ptr<RetainSet>> _plainOwnerSets;
    std::vector<Hold> _holds;
    std::vector<LeftSpare> _leftSpares;
    bool _mayHaveRelocations = false;
};

template <class T>
void Column<T>::Settle(const ComponentStore& store) {
    for (std::size_t i = 0; i < _relocations.size();) {
        Relocation relocation = _relocations[i];
        T& own = Existing(relocation.slot);
        if (store.IsHeld(&own) || store.IsHeld(relocation.spare)) {
            ++i;
            continue;
        }
        own = std::move(*relocation.spare);
        _spares.emplace_back(relocation.spare);
        _relocations[i] = _relocations.back();
        _relocations.pop_back();
    }
    _view.relocated = static_cast<std::uint32_t>(_relocations.size());
}

} // namespace Quillon
