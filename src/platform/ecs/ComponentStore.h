#pragma once

#include "platform/ecs/Column.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/IComponent.h"
#include "platform/ecs/RetainSet.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// How a context stores its entities and their components.
//
// - Entity objects live in aligned chunks, never move and are reused, never freed, while the
//   context lives. Each has a storage slot, fixed for the object's life. An entity finds its
//   chunk header from its own address, and through it its state, kept by slot: creation index,
//   generation, enabled, retain count and one bit per component slot (Entity.h). Walking a group
//   or following handles touches these few bytes, not the entity objects.
// - Each data component slot has one column (Column.h): components by value, indexed by storage
//   slot, in pages of Ecs::kPageSize that never move. A reference to a component stays valid
//   until that component is removed, whatever other entities do. Reading a component is a bit
//   test and three loads (the column's page table, the page, the element), inline. Columns are
//   untyped: a component type adds only its ComponentOps table.
// - Flags store nothing: the bit is the flag, and reading one yields the context's shared instance.
// - A replace writes in place and tells the context only when a group of the slot has observers.
//   When one of them reads component values (an entity index), the previous value goes to a
//   spare instance first, for it. Components with owning fields are filled in a spare and swapped
//   in, so a copy that throws changes nothing.
// - A held component (ComponentHold) is never written: while it is held, the entity's component
//   moves to a spare ("relocated"), and moves back when the last hold ends.
// - Retains are counted in the entity's state; every owner keeps its own bit per storage slot
//   (RetainSet.h), so a second retain by the same owner and a release by a stranger are refused in
//   constant time.
// - Groups keep their entities in a packed array in creation order, with positions by slot; a
//   removal leaves a hole that is settled on the next read (EntitySet.h). An add or remove of a
//   watched slot tells the context once; it tests each group of the slot on the entity's bits
//   (the matcher as masks), and a slot with one group goes straight to it. Observers are called
//   only when a membership changed and the group has some.
namespace Quillon {

class Entity;
class IEntityOwner;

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
    Column& ColumnFor(int index) {
        Column* column = _columns[index].get();
        if (column == nullptr || !column->Holds<T>()) [[unlikely]] {
            return MakeColumn(index, kComponentOps<T>);
        }
        return *column;
    }
    Column* ColumnAt(int index) const { return _columns[index].get(); }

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
    // Sized once: entities' chunks keep the pointer.
    const ComponentSlotState* slotStates() const { return _slots.data(); }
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
    void LeaveSpare(Column& column, IComponent* spare) { _leftSpares.push_back({&column, spare}); }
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

    Column& MakeColumn(int index, const ComponentOps& ops);

    void Bind(RetainSet& set);
    void Unbind(RetainSet& set);
    void SettleHolds() noexcept;

    struct Hold {
        const IComponent* component;
        int count;
    };
    struct LeftSpare {
        Column* column;
        IComponent* spare;
    };

    IEntityOwner& _owner;
    const ContextInfo& _info;
    int _totalComponents;
    int _wordsPerEntity;
    std::unique_ptr<ColumnView[]> _views;
    std::vector<std::unique_ptr<Column>> _columns;
    std::vector<std::shared_ptr<IComponent>> _sharedFlags;
    std::vector<IComponent*> _flags;
    std::vector<ComponentSlotState> _slots;
    std::unordered_map<const void*, RetainSet*> _retainSets;
    std::vector<std::unique_ptr<RetainSet>> _plainOwnerSets;
    std::vector<Hold> _holds;
    std::vector<LeftSpare> _leftSpares;
    bool _mayHaveRelocations = false;
};

} // namespace Quillon
