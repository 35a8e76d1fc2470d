#pragma once

#include "platform/ecs/IComponent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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

} // namespace Quillon
