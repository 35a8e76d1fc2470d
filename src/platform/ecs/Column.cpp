/*
 * Stores one component type's values as raw memory, in pages made when a slot is first reached
 * through At, and keeps a shared ColumnView in step so readers elsewhere find the same pages.
 * Replacement instances start in Lend, wait in the lent list, then go back to the free list or
 * become a slot's current instance through Relocate. Settle later moves such a value home. A spare
 * sits in one of the three lists at a time, and the destructor frees what they hold.
 */
#include "platform/ecs/Column.h"

#include "platform/ecs/ComponentStore.h"

#include <algorithm>
#include <cstring>

namespace Quillon {

namespace {
// Compares addresses on a throwaway instance. When they match, Base and Raw become plain casts
// instead of calls through the ops table.
bool BaseAtStart(const ComponentOps& ops) {
    void* probe = ops.create();
    const bool atStart = static_cast<void*>(ops.base(probe)) == probe;
    ops.destroy(probe);
    return atStart;
}
} // namespace

Column::Column(const ComponentOps& ops, ColumnView& view)
    : _ops(ops), _baseAtStart(BaseAtStart(ops)), _view(view) {
    _view.stride = static_cast<std::uint32_t>(ops.size);
    _view.type = ops.type;
}

Column::~Column() {
    // The view outlives the column, so it must stop pointing at pages that are about to be freed.
    _view.pages = nullptr;
    _view.pageCount = 0;
    _view.type = nullptr;
    _view.relocated = 0;
    for (char* page : _pages) {
        if (page != nullptr) {
            if (_ops.destroyAll != nullptr) {
                _ops.destroyAll(page, Ecs::kPageSize);
            }
            ::operator delete (page, std::align_val_t{_ops.alignment});
        }
    }
    for (void* spare : _spares) {
        _ops.destroy(spare);
    }
    for (void* spare : _lent) {
        _ops.destroy(spare);
    }
    for (const Relocation& relocation : _relocations) {
        _ops.destroy(relocation.spare);
    }
}

void Column::AddPage(std::size_t page) {
    // Slot 700 lies in page 2 (700 >> 8), so an empty table grows to three entries, with 0 and 1
    // left null. Growth can move the table, though not the pages, so the view needs the new
    // address.
    if (page >= _pages.size()) {
        _pages.resize(page + 1, nullptr);
        _view.pages = _pages.data();
        _view.pageCount = static_cast<std::uint32_t>(_pages.size());
    }
    auto* memory =
        static_cast<char*>(::operator new (_ops.size* Ecs::kPageSize, std::align_val_t{_ops.alignment}));
    try {
        _ops.constructAll(memory, Ecs::kPageSize);
    } catch (...) {
        ::operator delete (memory, std::align_val_t{_ops.alignment});
        throw;
    }
    // Entered after construction succeeds: if it throws, the entry stays null and the next At
    // tries again.
    _pages[page] = memory;
}

void Column::Move(void* to, void* from) const {
    if (_ops.plain) {
        std::memcpy(to, from, _ops.size);
    } else {
        _ops.move(to, from);
    }
}

void Column::Swap(void* a, void* b) const {
    if (!_ops.plain) {
        _ops.swap(a, b);
        return;
    }
    // Bytes go through a fixed buffer, so size has no limit: 600 bytes take rounds of 256, 256 and
    // 88.
    alignas(std::max_align_t) unsigned char buffer[256];
    auto* left = static_cast<unsigned char*>(a);
    auto* right = static_cast<unsigned char*>(b);
    for (std::size_t done = 0; done < _ops.size; done += sizeof(buffer)) {
        const std::size_t part = std::min(sizeof(buffer), _ops.size - done);
        std::memcpy(buffer, left + done, part);
        std::memcpy(left + done, right + done, part);
        std::memcpy(right + done, buffer, part);
    }
}

void* Column::RelocatedOrOwn(int slot) const {
    for (const Relocation& relocation : _relocations) {
        if (relocation.slot == slot) {
            return relocation.spare;
        }
    }
    return Own(slot);
}

void* Column::Lend() {
    void* spare;
    if (_spares.empty()) {
        spare = _ops.create();
    } else {
        // A reused spare still carries its old value.
        spare = _spares.back();
        _spares.pop_back();
    }
    _lent.push_back(spare);
    return spare;
}

bool Column::IsLent(const IComponent* component) const {
    for (void* spare : _lent) {
        if (Base(spare) == component) {
            return true;
        }
    }
    return false;
}

void Column::Unlend(void* spare) {
    for (std::size_t i = _lent.size(); i-- > 0;) {
        if (_lent[i] == spare) {
            _lent[i] = _lent.back();
            _lent.pop_back();
            return;
        }
    }
}

// An instance that is not lent is ignored, so returning one twice cannot put it in the free list
// twice.
void Column::ReturnSpare(IComponent* component) {
    void* spare = Raw(component);
    for (std::size_t i = _lent.size(); i-- > 0;) {
        if (_lent[i] == spare) {
            _lent[i] = _lent.back();
            _lent.pop_back();
            _spares.push_back(spare);
            return;
        }
    }
}

// Null means the slot was using its own instance. A spare returned here is in none of the lists
// any more, so the caller must pass it to UndoRelocation or FreeSpare.
IComponent* Column::Relocate(int slot, IComponent* spare) {
    void* raw = Raw(spare);
    Unlend(raw);
    for (Relocation& relocation : _relocations) {
        if (relocation.slot == slot) {
            void* before = relocation.spare;
            relocation.spare = raw;
            return Base(before);
        }
    }
    _relocations.push_back({slot, raw});
    _view.relocated = static_cast<std::uint32_t>(_relocations.size());
    return nullptr;
}

void Column::UndoRelocation(int slot, IComponent* spare, IComponent* before) {
    for (std::size_t i = 0; i < _relocations.size(); ++i) {
        if (_relocations[i].slot == slot) {
            if (before != nullptr) {
                _relocations[i].spare = Raw(before);
            } else {
                _relocations[i] = _relocations.back();
                _relocations.pop_back();
                _view.relocated = static_cast<std::uint32_t>(_relocations.size());
            }
            break;
        }
    }
    // Relocate already took it off the lent list, so ReturnSpare would not find it.
    _spares.push_back(Raw(spare));
}

void Column::Settle(const ComponentStore& store) {
    for (std::size_t i = 0; i < _relocations.size();) {
        const Relocation relocation = _relocations[i];
        void* own = Own(relocation.slot);
        // Both must be free of holds: the move writes the own instance, and the spare may be
        // overwritten once it is lent again.
        if (store.IsHeld(Base(own)) || store.IsHeld(Base(relocation.spare))) {
            ++i;
            continue;
        }
        Move(own, relocation.spare);
        _spares.push_back(relocation.spare);
        // The last entry fills the gap, so i stays put to examine it next.
        _relocations[i] = _relocations.back();
        _relocations.pop_back();
    }
    _view.relocated = static_cast<std::uint32_t>(_relocations.size());
}

} // namespace Quillon
