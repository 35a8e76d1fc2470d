/*
 * Carries out the entity changes that are too long or too rare to inline: untyped adds, replaces
 * and removals, teardown, retains by plain pointer, and the errors that refuse misuse. A change is
 * first made to show on the entity, through its component bit and the instance in the column; then
 * CheckChange lets the owner refuse it by throwing, and the catch blocks put the old state back.
 * Only after that is the owner told, so observers do not see a refused change. Instances held
 * elsewhere are not overwritten: the entity is moved to another instance instead.
 */
#include "platform/ecs/Entity.h"

#include "platform/ecs/EcsException.h"

#include <sstream>

namespace Quillon {

namespace {
// Owners arrive as untyped pointers, so the printed address is all there is to name them by.
std::string OwnerName(const void* owner) {
    std::ostringstream text;
    text << owner;
    return text.str();
}
} // namespace

// The shift drops the enabled bit, the generation goes up by one, and the entity comes back
// enabled. A fresh state of 0 becomes 3 (generation 1, enabled); destroyed it reads 2, and the
// next reuse makes it 5 (generation 2). Component bits and the retain count are not touched here.
void Entity::Reactivate(std::int64_t creationIndex) {
    Ecs::EntityState& state = State();
    state.creationIndex = creationIndex;
    state.generationAndEnabled = (((state.generationAndEnabled >> 1) + 1) << 1) | 1u;
}

// Flags count too, since they set a bit like data components do.
int Entity::componentCount() const {
    int count = 0;
    const std::uint64_t* bits = Bits();
    for (int word = 0; word < Chunk().store->wordsPerEntity(); ++word) {
        count += std::popcount(bits[word]);
    }
    return count;
}

void Entity::ThrowDisabled(const char* action, int index) const {
    throw EcsException(std::string("Cannot ") + action + " component '" +
                           Chunk().store->ComponentName(index) + "' on " + ToString() + "!",
                       "The entity was destroyed; it can no longer be changed.");
}

void Entity::ThrowAlreadyHas(int index) const {
    throw EcsException("Cannot add component '" + Chunk().store->ComponentName(index) + "' to " + ToString() +
                           "!",
                       "You should check if an entity already has the component before adding it or use "
                       "entity.ReplaceComponent().");
}

void Entity::ThrowMissing(int index) const {
    throw EcsException("Cannot get component '" + Chunk().store->ComponentName(index) + "' from " +
                           ToString() + "!",
                       "You should check if an entity has the component before getting it.");
}

void Entity::ThrowRetainedTwice(const void* owner) const {
    throw EcsException("'" + OwnerName(owner) + "' cannot retain " + ToString() +
                           "!\nEntity is already retained by this object!",
                       "The entity must be released by this object first.");
}

void Entity::ThrowNotRetained(const void* owner) const {
    throw EcsException("'" + OwnerName(owner) + "' cannot release " + ToString() +
                           "!\nEntity is not retained by this object!",
                       "An entity can only be released from objects that retain it.");
}

namespace {
// Raised for a pointer that is not the slot's shared flag, the entity's current instance or an
// instance lent by the slot's column.
[[noreturn]] void ThrowNotMadeHere(const std::string& component, const std::string& entity) {
    throw EcsException("Cannot use this instance of component '" + component + "' on " + entity + "!",
                       "Make the instance with entity.CreateComponent() (or SharedFlag() for a flag) of the "
                       "same entity and slot.");
}
} // namespace

void Entity::CheckCanAdd(int index) const {
    // The index comes first because HasComponent shifts and reads the bit words without a range
    // check of its own.
    Chunk().store->CheckIndex(index);
    if (!isEnabled()) {
        ThrowDisabled("add", index);
    }
    if (HasComponent(index)) {
        ThrowAlreadyHas(index);
    }
}

IComponent* Entity::SharedFlag(int index) const {
    Chunk().store->CheckIndex(index);
    IComponent* flag = Chunk().store->SharedFlag(index);
    if (flag == nullptr) {
        throw EcsException("Component " + std::to_string(index) + " of context '" +
                               Chunk().store->info().name + "' is not a flag.",
                           "Only flag components have a shared instance.");
    }
    return flag;
}

// Once a column has relocated instances, page arithmetic may point at the wrong one, so AddressOf
// comes here to ask the column itself.
void* Entity::RelocatedAddress(int index) const {
    return Chunk().store->ColumnAt(index)->At(slot());
}

// Unlike GetComponent this does not test the bit, because NotifyRemoved needs the instance after
// the bit has been cleared.
IComponent* Entity::ComponentPointer(int index) const {
    if (IComponent* flag = Chunk().store->SharedFlag(index)) {
        return flag;
    }
    return Chunk().store->ColumnAt(index)->Base(AddressOf(index));
}

// Takes one of three routes: a held instance is left alone and the entity relocated, an absent
// component is filled in its own unused instance, and a present one is rewritten so that its
// address stays the same. The column must be the one for index.
void Entity::PutSlow(int index, ComponentChange change, Column& column, ComponentFill fill, bool plainData) {
    if (!isEnabled()) {
        ThrowDisabled(change == ComponentChange::Add ? "add" : "replace", index);
    }
    // Presence is an error only for Add. A Replace of an absent component carries on as an add and
    // is reported as one.
    const bool present = HasComponent(index);
    if (present && change == ComponentChange::Add) {
        ThrowAlreadyHas(index);
    }
    ComponentStore& store = *Chunk().store;
    IEntityOwner& owner = store.owner();
    const int slot = this->slot();
    IComponent* current = column.Current(slot); // makes the page for a first add
    if (store.AnyHeld() && store.IsHeld(current)) {
        // The held instance keeps its values; the new ones go to a spare that becomes the entity's.
        IComponent* fresh = column.LendSpare();
        try {
            fill(*fresh);
        } catch (...) {
            // Nothing on the entity has changed yet, so giving back the spare is the whole undo.
            column.ReturnSpare(fresh);
            throw;
        }
        IComponent* before = column.Relocate(slot, fresh);
        store.NoteRelocation();
        // The bit must be set before the check, which expects to see the entity as it would be
        // after the change.
        if (!present) {
            SetBit(index);
        }
        try {
            CheckChange(store, index, present ? current : nullptr, fresh);
        } catch (...) {
            if (!present) {
                ClearBit(index);
            }
            column.UndoRelocation(slot, fresh, before);
            throw;
        }
        // This waits until the check has passed, because UndoRelocation needs the earlier instance
        // to go back to.
        if (before != nullptr) {
            store.LeaveSpare(column, before);
        }
        // An add can change which groups the entity belongs to, so it is reported to whoever
        // watches the slot; a replace leaves the bits alone and matters only to observers.
        if (!present && store.IsWatched(index)) {
            owner.OnComponentAdded(*this, index, fresh);
        } else if (present && store.IsObserved(index)) {
            owner.OnComponentReplaced(*this, index, current, fresh);
        }
        return;
    }
    if (!present) {
        // Filling before setting the bit means that a fill that throws leaves the entity still
        // without the component.
        fill(*current);
        SetBit(index);
        try {
            CheckChange(store, index, nullptr, current);
        } catch (...) {
            ClearBit(index);
            throw;
        }
        if (store.IsWatched(index)) {
            owner.OnComponentAdded(*this, index, current);
        }
        return;
    }
    const ComponentSlotState& watch = store.SlotState(index);
    // With nobody to read the old value, no copy is kept; observers then get the same pointer as
    // previous and next.
    if (plainData && watch.valueReaders == 0 && watch.checks == 0) {
        fill(*current);
        if (watch.observed > 0) {
            owner.OnComponentReplaced(*this, index, current, current);
        }
        return;
    }
    // A spare holds the previous value while checks and observers look: plain data is copied
    // there before the write in place; owning fields are filled there and swapped in, so a copy
    // that throws changes nothing.
    IComponent* spare = column.LendSpare();
    // The destructor gives the spare back on every way out, including a throwing check or
    // observer, and not before the observers have read it.
    struct ReturnSpare {
        Column& column;
        IComponent* spare;
        ~ReturnSpare() { column.ReturnSpare(spare); }
    } returnSpare{column, spare};
    if (plainData) {
        column.CopyCurrentTo(slot, spare);
        fill(*current);
    } else {
        fill(*spare);
        column.SwapIn(slot, spare);
    }
    try {
        // Both branches end alike: when 5 is replaced by 7, the spare holds 5 and current holds 7.
        CheckChange(store, index, spare, current);
    } catch (...) {
        column.SwapIn(slot, spare); // the previous value back in, in either case
        throw;
    }
    if (watch.observed > 0) {
        owner.OnComponentReplaced(*this, index, spare, current);
    }
}

// Accepts the slot's shared flag, the entity's own unused instance, or a lent one. After a lent
// instance has been moved in, the caller's pointer is no longer the entity's component; target is.
void Entity::AddComponent(int index, IComponent* component) {
    CheckCanAdd(index);
    ComponentStore& store = *Chunk().store;
    IComponent* target = component;
    Column* column = nullptr;
    IComponent* before = nullptr;
    bool relocated = false;
    // For a data slot SharedFlag gives null, which a null component would match; the separate null
    // test sends that case on to be refused.
    if (component == nullptr || component != store.SharedFlag(index)) {
        column = store.ColumnAt(index);
        if (column == nullptr || component == nullptr) {
            ThrowNotMadeHere(store.ComponentName(index), ToString());
        }
        IComponent* current = column->Current(slot());
        target = current;
        // If the caller filled the entity's own instance, the values are already in place and only
        // the bit is left to set.
        if (component != current) {
            if (!column->IsLent(component)) {
                ThrowNotMadeHere(store.ComponentName(index), ToString());
            }
            if (store.AnyHeld() && store.IsHeld(current)) {
                before = column->Relocate(slot(), component);
                store.NoteRelocation();
                target = component;
                relocated = true;
            } else {
                // The lent instance can go back before the check: a refused add leaves the
                // component absent, so the values left in the slot do not matter.
                column->MoveIn(slot(), component);
                column->ReturnSpare(component);
            }
        }
    }
    SetBit(index);
    try {
        CheckChange(store, index, nullptr, target);
    } catch (...) {
        ClearBit(index);
        // The separate flag is needed because before can be null after a relocation as well.
        if (relocated) {
            column->UndoRelocation(slot(), component, before);
        }
        throw;
    }
    if (before != nullptr) {
        store.LeaveSpare(*column, before);
    }
    if (store.IsWatched(index)) {
        store.owner().OnComponentAdded(*this, index, target);
    }
}

// Also covers add and remove: an absent component with a non-null argument is added, a present one
// with null is removed, and absent with null does nothing. A destroyed entity refuses all of them.
void Entity::ReplaceComponent(int index, IComponent* component) {
    ComponentStore& store = *Chunk().store;
    store.CheckIndex(index);
    if (!isEnabled()) {
        ThrowDisabled("replace", index);
    }
    if (!HasComponent(index)) {
        if (component != nullptr) {
            AddComponent(index, component);
        }
        return;
    }
    if (component == nullptr) {
        RemoveAt(index);
        return;
    }
    IComponent* flag = store.SharedFlag(index);
    Column* column = flag != nullptr ? nullptr : store.ColumnAt(index);
    IComponent* current = flag != nullptr ? flag : column->Current(slot());
    // Reached when a flag is replaced by itself or the instance was edited in place. The old
    // values are gone, so the same pointer serves as previous and next, and a refusal has nothing
    // to undo.
    if (component == current) {
        CheckChange(store, index, current, current);
        if (store.IsWatched(index)) {
            store.owner().OnComponentReplaced(*this, index, current, current);
        }
        return;
    }
    // A flag slot has no column here, so a pointer other than the shared flag is refused as well.
    if (column == nullptr || !column->IsLent(component)) {
        ThrowNotMadeHere(store.ComponentName(index), ToString());
    }
    if (store.AnyHeld() && store.IsHeld(current)) {
        // The held instance keeps the previous value; the new one becomes the entity's.
        IComponent* before = column->Relocate(slot(), component);
        store.NoteRelocation();
        try {
            CheckChange(store, index, current, component);
        } catch (...) {
            column->UndoRelocation(slot(), component, before);
            throw;
        }
        if (before != nullptr) {
            store.LeaveSpare(*column, before);
        }
        if (store.IsWatched(index)) {
            store.owner().OnComponentReplaced(*this, index, current, component);
        }
        return;
    }
    const ComponentSlotState& watch = store.SlotState(index);
    if (column->IsPlain() && watch.valueReaders == 0 && watch.checks == 0) {
        // Nobody reads the previous value: the new one simply moves in.
        column->MoveIn(slot(), component);
        column->ReturnSpare(component);
        if (watch.observed > 0) {
            store.owner().OnComponentReplaced(*this, index, current, current);
        }
        return;
    }
    // The spare now holds the previous value, for the observers; it goes back when they are done.
    column->SwapIn(slot(), component);
    struct ReturnSpare {
        Column* column;
        IComponent* spare;
        ~ReturnSpare() { column->ReturnSpare(spare); }
    } returnSpare{column, component};
    try {
        CheckChange(store, index, component, current);
    } catch (...) {
        // Swaps the previous value back in; the guard returns the spare only afterwards, as the
        // scope unwinds.
        column->SwapIn(slot(), component);
        throw;
    }
    if (watch.observed > 0) {
        store.owner().OnComponentReplaced(*this, index, component, current);
    }
}

// RemoveComponent folds three faults into one test. They are told apart here in order: bad index,
// destroyed entity, and, when neither applies, a missing component.
void Entity::RefuseRemove(int index) const {
    const ComponentStore& store = *Chunk().store;
    store.CheckIndex(index);
    if (!isEnabled()) {
        ThrowDisabled("remove", index);
    }
    throw EcsException("Cannot remove component '" + store.ComponentName(index) + "' from " + ToString() +
                           "!",
                       "You should check if an entity has the component before removing it.");
}

// Setting a flag to the value it has does nothing, so clearing an absent flag on a destroyed
// entity passes quietly, while setting one throws in CheckCanAdd.
void Entity::SetFlag(int index, bool value) {
    if (value == HasComponent(index)) {
        return;
    }
    if (value) {
        AddComponent(index, SharedFlag(index));
    } else {
        RemoveComponent(index);
    }
}

// The component must be present. There is no enabled check, because InternalDestroy calls this
// after disabling the entity.
void Entity::RemoveAt(int index) {
    ClearBit(index);
    if (Chunk().store->IsWatched(index)) {
        NotifyRemoved(index);
    }
}

// The removed component keeps its values in its column, so observers can still read them. A
// refused removal puts the bit back before anyone saw it.
void Entity::NotifyRemoved(int index) {
    ComponentStore& store = *Chunk().store;
    // Only observers and checks look at the component; membership does not.
    const ComponentSlotState& watch = store.SlotState(index);
    IComponent* component = watch.observed > 0 || watch.checks > 0 ? ComponentPointer(index) : nullptr;
    try {
        CheckChange(store, index, component, nullptr);
    } catch (...) {
        // Setting the bit is enough to undo the removal, since the values never left the column.
        SetBit(index);
        throw;
    }
    store.owner().OnComponentRemoved(*this, index, component);
}

// Changes nothing on the entity itself; the owner is asked to carry out the destruction.
void Entity::Destroy() {
    if (!isEnabled()) {
        throw EcsException("Cannot destroy " + ToString() + "!", "The entity was destroyed already.");
    }
    Chunk().store->owner().OnDestroyEntity(*this);
}

// In ascending slot order. Observers cannot change a destroyed entity, so each word only loses bits.
void Entity::InternalDestroy() {
    // Disabling comes first so that an observer trying to add during the teardown is refused;
    // otherwise the loop below might not end. The generation stays as it is until Reactivate.
    State().generationAndEnabled &= ~1u;
    std::uint64_t* bits = Bits();
    for (int word = 0; word < Chunk().store->wordsPerEntity(); ++word) {
        while (bits[word] != 0) {
            // Takes the lowest set bit: bit 3 of word 1 is component 67. The word is read again
            // each round, as RemoveAt clears that bit.
            RemoveAt(word * 64 + std::countr_zero(bits[word]));
        }
    }
}

void Entity::Retain(const void* owner) {
    Retain(Chunk().store->RetainSetOf(owner));
}

void Entity::Release(const void* owner) {
    RetainSet* set = Chunk().store->FindRetainSet(owner);
    if (set == nullptr) {
        ThrowNotRetained(owner);
    }
    Release(*set);
}

bool Entity::IsRetainedBy(const void* owner) const {
    const RetainSet* set = Chunk().store->FindRetainSet(owner);
    return set != nullptr && set->Holds(slot());
}

// Both ownership tests come before either set changes, so a throw leaves the retains as they were.
// The retain count is not touched: one owner replaces another, so it cannot reach zero and
// OnEntityReleased is not called. Passing the same set twice is refused as a double retain.
void Entity::HandOver(RetainSet& from, RetainSet& to) {
    const int slot = this->slot();
    if (!from.Holds(slot)) {
        ThrowNotRetained(from.owner());
    }
    ComponentStore* store = Chunk().store;
    if (to._store != store) {
        store->Bind(to);
    }
    if (to.Holds(slot)) {
        ThrowRetainedTwice(to.owner());
    }
    from.Clear(slot);
    to.Set(slot);
}

// Lists the components in slot order, as in "Entity_7(Position, Health)", or "Entity_7()" when
// there are none.
std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(State().creationIndex) + "(";
    bool first = true;
    for (int index = 0; index < Chunk().store->totalComponents(); ++index) {
        if (HasComponent(index)) {
            text += (first ? "" : ", ") + Chunk().store->ComponentName(index);
            first = false;
        }
    }
    return text + ")";
}

} // namespace Quillon
