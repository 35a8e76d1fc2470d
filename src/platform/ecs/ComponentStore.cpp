/*
 * Creates columns on demand, maps owners to their retain sets and counts holds on component
 * instances. Ending the last hold on an instance runs SettleHolds, which frees left spares and
 * lets columns move relocated values home. Store and retain sets point at each other, so whichever
 * is destroyed first clears the link.
 */
#include "platform/ecs/ComponentStore.h"

namespace Quillon {

RetainSet::~RetainSet() {
    if (_store != nullptr) {
        _store->Unbind(*this);
    }
}

ComponentStore::~ComponentStore() {
    // A set may outlive the store; with a null pointer its destructor skips Unbind.
    for (auto& [owner, set] : _retainSets) {
        set->_store = nullptr;
    }
    // A later set of the same owner may have displaced one of these from the map, where the loop
    // above would miss it.
    for (auto& set : _plainOwnerSets) {
        set->_store = nullptr;
    }
}

// ColumnFor comes here when the slot has no column or one of another type, so a column found here
// means a type conflict. The column keeps a reference to ops, which must outlive it; kComponentOps
// has static lifetime.
Column& ComponentStore::MakeColumn(int index, const ComponentOps& ops) {
    CheckIndex(index);
    if (_columns[index] != nullptr) {
        throw EcsException("Component " + ComponentName(index) + " of context '" + _info.name + "' is a " +
                               _columns[index]->type().name() + ", not a " + ops.type->name() + ".",
                           "Every slot holds one component type.");
    }
    if (IsFlag(index)) {
        throw EcsException("Component " + ComponentName(index) + " of context '" + _info.name +
                               "' is a flag; it holds no data.",
                           "Set a flag through its shared instance.");
    }
    _columns[index] = std::make_unique<Column>(ops, _views[index]);
    return *_columns[index];
}

void ComponentStore::CheckIndex(int index) const {
    if (index < 0 || index >= _totalComponents) {
        throw EcsException("Component index " + std::to_string(index) + " is outside context '" + _info.name +
                               "' (" + std::to_string(_totalComponents) + " components).",
                           "Use the context's own ComponentsLookup.");
    }
}

const std::string& ComponentStore::ComponentName(int index) const {
    // Static because a reference is returned; it also lets error messages be built for an index
    // without a name.
    static const std::string unnamed = "?";
    const auto& names = _info.componentNames;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : unnamed;
}

// The set answers IsRetainedBy for its owner from now on; a later set of the same owner takes over.
void ComponentStore::Bind(RetainSet& set) {
    if (set._store != nullptr && set._store != this) {
        throw EcsException("An owner cannot retain entities of two contexts ('" + set._store->_info.name +
                               "' and '" + _info.name + "') with one retain set.",
                           "Give the owner one retain set per context.");
    }
    set._store = this;
    _retainSets.insert_or_assign(set.owner(), &set);
}

void ComponentStore::Unbind(RetainSet& set) {
    auto found = _retainSets.find(set.owner());
    // If a later set of the same owner has taken over, its entry must stay.
    if (found != _retainSets.end() && found->second == &set) {
        _retainSets.erase(found);
    }
    set._store = nullptr;
}

RetainSet& ComponentStore::RetainSetOf(const void* owner) {
    if (RetainSet* set = FindRetainSet(owner)) {
        return *set;
    }
    // The map keeps a raw pointer, so the set is allocated on its own and stays put when the
    // vector grows.
    RetainSet& set = *_plainOwnerSets.emplace_back(std::make_unique<RetainSet>(owner));
    Bind(set);
    return set;
}

RetainSet* ComponentStore::FindRetainSet(const void* owner) const {
    auto found = _retainSets.find(owner);
    return found == _retainSets.end() ? nullptr : found->second;
}

// Holds are matched by address and nest: two holds on one instance need two releases before it can
// be written.
void ComponentStore::HoldComponent(const IComponent* component) {
    for (Hold& hold : _holds) {
        if (hold.component == component) {
            ++hold.count;
            return;
        }
    }
    _holds.push_back({component, 1});
}

void ComponentStore::ReleaseComponent(const IComponent* component) noexcept {
    for (std::size_t i = 0; i < _holds.size(); ++i) {
        if (_holds[i].component != component) {
            continue;
        }
        if (--_holds[i].count == 0) {
            // The entry must go before settling, because IsHeld looks for its presence, not its
            // count.
            _holds[i] = _holds.back();
            _holds.pop_back();
            SettleHolds();
        }
        return;
    }
}

// Left spares go back, and relocated components go home, once nothing holds them any more.
void ComponentStore::SettleHolds() noexcept {
    for (std::size_t i = 0; i < _leftSpares.size();) {
        if (IsHeld(_leftSpares[i].spare)) {
            ++i;
            continue;
        }
        _leftSpares[i].column->FreeSpare(_leftSpares[i].spare);
        _leftSpares[i] = _leftSpares.back();
        _leftSpares.pop_back();
    }
    // Spares the walk over every slot when nothing has been relocated.
    if (!_mayHaveRelocations) {
        return;
    }
    bool stillRelocated = false;
    for (int index = 0; index < _totalComponents; ++index) {
        if (_views[index].relocated != 0) {
            _columns[index]->Settle(*this);
            // Settle lowers the count for what it moved home. If one of two relocated components
            // is still held, the count stays at 1 and the flag stays set, so a later release looks
            // again.
            stillRelocated = stillRelocated || _views[index].relocated != 0;
        }
    }
    _mayHaveRelocations = stillRelocated;
}

} // namespace Quillon
