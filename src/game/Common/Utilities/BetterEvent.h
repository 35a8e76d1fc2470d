#pragma once

#include "game/Common/Utilities/Delegate.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Quillon {

// A list of callbacks called in the order they were added. BetterEvent<> takes no argument,
// BetterEvent<T> one. Callbacks are delegates (object + member function, or a free function) so
// Remove finds the callback it is given; duplicates are allowed and Remove takes the first.
template <class... Args>
class BetterEvent {
public:
    using Callback = Delegate<Args...>;

    // The framework always passes 10.
    explicit BetterEvent(int prealocate = 10) {
        _list.reserve(static_cast<std::size_t>(prealocate > 0 ? prealocate : 0));
    }

    void Add(Callback callback) {
        if (!callback) {
            throw std::invalid_argument("BetterEvent::Add: the callback is empty");
        }
        _list.push_back(callback);
    }
    template <class T, class Method>
    void Add(T* object, Method method) {
        Add(Callback(object, method));
    }

    // Removes the first equal callback; false when there is none.
    bool Remove(Callback callback) {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            if (_list[i] == callback) {
                _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <class T, class Method>
    bool Remove(T* object, Method method) {
        return Remove(Callback(object, method));
    }

    bool Contains(Callback callback) const {
        for (const Callback& entry : _list) {
            if (entry == callback) {
                return true;
            }
        }
        return false;
    }
    template <class T, class Method>
    bool Contains(T* object, Method method) const {
        return Contains(Callback(object, method));
    }

    // Walks by index and re-reads the count at each step: a callback added during the walk is
    // called in the same walk; one removed before the current position shifts the rest down.
    void Invoke(Args... args) {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            const Callback callback = _list[i]; // the list may grow while it runs
            callback(args...);
        }
    }

    int Count() const { return static_cast<int>(_list.size()); }

private:
    std::vector<Callback> _list;
};

} // namespace Quillon
