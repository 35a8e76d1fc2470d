#include "platform/ecs/Entity.h"

#include "platform/ecs/EcsException.h"

#include <sstream>

namespace Quillon {

namespace {
std::string OwnerName(const void* owner) {
    std::ostringstream text;
    text << owner;
    return text.str();
}
} // namespace

void Entity::Initialize(ComponentStore* store, int slot, std::uint64_t* bits) {
    _store = store;
    _columns = store->views();
    _slot = slot;
    if (bits != nullptr) {
        _bits = bits;
    }
}

void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    _isEnabled = true;
    ++_generation;
}

int Entity::componentCount() const {
    int count = 0;
    for (int word = 0; word < _store->wordsPerEntity(); ++word) {
        count += std::popcount(_bits[word]);
    }
    return count;
}

void Entity::ThrowDisabled(const char* action, int index) const {
    throw EcsException(std::string("Cannot ") + action + " component '" + _store->ComponentName(index) +
                           "' on " + ToString() + "!",
                       "The entity was destroyed; it can no longer be changed.");
}

void Entity::ThrowAlreadyHas(int index) const {
    throw EcsException("Cannot add component '" + _store->ComponentName(index) + "' to " + ToString() + "!",
                       "You should check if an entity already has the component before adding it or use "
                       "entity.ReplaceComponent().");
}

void Entity::ThrowMissing(int index) const {
    throw EcsException("Cannot get component '" + _store->ComponentName(index) + "' from " + ToString() + "!",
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
[[noreturn]] void ThrowNotMadeHere(const std::string& component, const std::string& entity) {
    throw EcsException("Cannot use this instance of component '" + component + "' on " + entity + "!",
                       "Make the instance with entity.CreateComponent() (or SharedFlag() for a flag) of the "
                       "same entity and slot.");
}
} // namespace

void Entity::CheckCanAdd(int index) const {
    _store->CheckIndex(index);
    if (!_isEnabled) {
        ThrowDisabled("add", index);
    }
    if (HasComponent(index)) {
        ThrowAlreadyHas(index);
    }
}

IComponent* Entity::SharedFlag(int index) const {
    _store->CheckIndex(index);
    IComponent* flag = _store->SharedFlag(index);
    if (flag == nullptr) {
        throw EcsException("Component " + std::to_string(index) + " of context '" + _store->info().name +
                               "' is not a flag.",
                           "Only flag components have a shared instance.");
    }
    return flag;
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckCanAdd(index);
    if (component != nullptr && component == _store->SharedFlag(index)) {
        MarkAdded(index, component);
        return;
    }
    ColumnBase* column = _store->ColumnAt(index);
    if (column == nullptr || component == nullptr) {
        ThrowNotMadeHere(_store->ComponentName(index), ToString());
    }
    IComponent* own = column->Address(_slot);
    if (component != own) {
        if (!column->IsLent(component)) {
            ThrowNotMadeHere(_store->ComponentName(index), ToString());
        }
        column->MoveIn(_slot, component);
        column->ReturnSpare(component);
    }
    MarkAdded(index, own);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    _store->CheckIndex(index);
    if (!_isEnabled) {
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
    if (IComponent* flag = _store->SharedFlag(index)) {
        if (component != flag) {
            ThrowNotMadeHere(_store->ComponentName(index), ToString());
        }
        if (_store->IsWatched(index)) {
            _store->owner().OnComponentReplaced(*this, index, flag, flag);
        }
        return;
    }
    ColumnBase* column = _store->ColumnAt(index);
    IComponent* own = column->Address(_slot);
    if (component == own) {
        if (_store->IsWatched(index)) {
            _store->owner().OnComponentReplaced(*this, index, own, own);
        }
        return;
    }
    if (!column->IsLent(component)) {
        ThrowNotMadeHere(_store->ComponentName(index), ToString());
    }
    // The spare now holds the previous value, for the observers; it goes back when they are done.
    column->SwapIn(_slot, component);
    struct ReturnSpare {
        ColumnBase* column;
        IComponent* spare;
        ~ReturnSpare() { column->ReturnSpare(spare); }
    } returnSpare{column, component};
    if (_store->IsWatched(index)) {
        _store->owner().OnComponentReplaced(*this, index, component, own);
    }
}

void Entity::RemoveComponent(int index) {
    _store->CheckIndex(index);
    if (!_isEnabled) {
        ThrowDisabled("remove", index);
    }
    if (!HasComponent(index)) {
        throw EcsException("Cannot remove component '" + _store->ComponentName(index) + "' from " +
                               ToString() + "!",
                           "You should check if an entity has the component before removing it.");
    }
    RemoveAt(index);
}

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

// The removed component keeps its values in its column, so observers can still read them.
void Entity::RemoveAt(int index) {
    _bits[index >> 6] &= ~(std::uint64_t{1} << (index & 63));
    if (_store->IsWatched(index)) {
        IComponent* component = _store->SharedFlag(index);
        if (component == nullptr) {
            component = static_cast<IComponent*>(AddressOf(index));
        }
        _store->owner().OnComponentRemoved(*this, index, component);
    }
}

void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsException("Cannot destroy " + ToString() + "!", "The entity was destroyed already.");
    }
    _store->owner().OnDestroyEntity(*this);
}

// In ascending slot order. Observers cannot change a destroyed entity, so each word only loses bits.
void Entity::InternalDestroy() {
    _isEnabled = false;
    for (int word = 0; word < _store->wordsPerEntity(); ++word) {
        while (_bits[word] != 0) {
            RemoveAt(word * 64 + std::countr_zero(_bits[word]));
        }
    }
}

void Entity::Retain(const void* owner) {
    Retain(_store->RetainSetOf(owner));
}

void Entity::Release(const void* owner) {
    RetainSet* set = _store->FindRetainSet(owner);
    if (set == nullptr) {
        ThrowNotRetained(owner);
    }
    Release(*set);
}

bool Entity::IsRetainedBy(const void* owner) const {
    const RetainSet* set = _store->FindRetainSet(owner);
    return set != nullptr && set->Holds(_slot);
}

void Entity::HandOver(RetainSet& from, RetainSet& to) {
    if (!from.Holds(_slot)) {
        ThrowNotRetained(from.owner());
    }
    if (to._store != _store) {
        _store->Bind(to);
    }
    if (to.Holds(_slot)) {
        ThrowRetainedTwice(to.owner());
    }
    from.Clear(_slot);
    to.Set(_slot);
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int index = 0; index < _store->totalComponents(); ++index) {
        if (HasComponent(index)) {
            text += (first ? "" : ", ") + _store->ComponentName(index);
            first = false;
        }
    }
    return text + ")";
}

} // namespace Quillon
