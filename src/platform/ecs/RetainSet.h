#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillon {

class ComponentStore;
class Entity;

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
    // Room for slots below `slots` without growing.
    void Reserve(int slots) {
        const std::size_t words = (static_cast<std::size_t>(std::max(slots, 0)) + 63) >> 6;
        if (words > _words.size()) {
            _words.resize(words, 0);
        }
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

} // namespace Quillon
