#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillon {

// A growable array that keeps its buffer between uses: `buffer` is the whole array (its length is
// the capacity), `size` the number of used slots at its front. Freed slots are reset to T{}.
template <class T>
class BetterList {
    static_assert(!std::is_same_v<T, bool>, "BetterList<bool>: std::vector<bool> has no real slots");

public:
    std::vector<T> buffer; // empty: no buffer
    int size = 0;

    T& operator[](int index) { return buffer[Checked(index)]; }
    const T& operator[](int index) const { return buffer[Checked(index)]; }

    T* begin() { return buffer.data(); }
    T* end() { return buffer.data() + size; }
    const T* begin() const { return buffer.data(); }
    const T* end() const { return buffer.data() + size; }

    void Add(T item) {
        if (size == static_cast<int>(buffer.size())) {
            AllocateMore();
        }
        buffer[static_cast<std::size_t>(size++)] = std::move(item);
    }

    // For 0 <= index < size the tail moves up by one; any other index appends.
    void Insert(int index, T item) {
        if (size == static_cast<int>(buffer.size())) {
            AllocateMore();
        }
        if (index >= 0 && index < size) {
            for (int i = size; i > index; --i) {
                buffer[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i - 1)]);
            }
            buffer[static_cast<std::size_t>(index)] = std::move(item);
            ++size;
        } else {
            buffer[static_cast<std::size_t>(size++)] = std::move(item);
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i) {
            if (buffer[static_cast<std::size_t>(i)] == item) {
                return i;
            }
        }
        return -1;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    // Out of range: nothing happens.
    void RemoveAt(int index) {
        if (index < 0 || index >= size) {
            return;
        }
        --size;
        for (int i = index; i < size; ++i) {
            buffer[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i + 1)]);
        }
        buffer[static_cast<std::size_t>(size)] = T{};
    }

    // The last item, or T{} when empty.
    T Pop() {
        if (size == 0) {
            return T{};
        }
        --size;
        T item = std::move(buffer[static_cast<std::size_t>(size)]);
        buffer[static_cast<std::size_t>(size)] = T{};
        return item;
    }

    // Trims, then hands out the buffer itself.
    const std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    // Bubble sort: `compare(a, b) > 0` puts b first. Each pass starts just before the last pair
    // found in order ahead of the previous pass's first swap, since nothing before it moved.
    template <class Compare>
    void Sort(Compare compare) {
        int start = 0;
        const int last = size - 1;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < last; ++i) {
                T& a = buffer[static_cast<std::size_t>(i)];
                T& b = buffer[static_cast<std::size_t>(i + 1)];
                if (compare(a, b) > 0) {
                    std::swap(a, b);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer = std::vector<T>();
    }

    void Trim() {
        if (size == 0) {
            buffer = std::vector<T>();
            return;
        }
        if (size < static_cast<int>(buffer.size())) {
            std::vector<T> trimmed(static_cast<std::size_t>(size));
            for (int i = 0; i < size; ++i) {
                trimmed[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i)]);
            }
            buffer = std::move(trimmed);
        }
    }

private:
    // Twice the old length, at least 32.
    void AllocateMore() {
        const std::size_t length = buffer.empty() ? 32 : std::max<std::size_t>(buffer.size() * 2, 32);
        std::vector<T> grown(length);
        for (int i = 0; i < size; ++i) {
            grown[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i)]);
        }
        buffer = std::move(grown);
    }

    std::size_t Checked(int index) const {
        if (index < 0 || index >= size) {
            throw std::out_of_range("BetterList: index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(size - 1));
        }
        return static_cast<std::size_t>(index);
    }
};

} // namespace Quillon
