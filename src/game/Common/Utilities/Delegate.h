#pragma once

#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Quillon {

// A callback that can be compared: an object with one of its member functions, or a free function
// (a lambda without captures converts to one with unary +). Two delegates are equal when they call
// the same function on the same object, which lets an event remove exactly the callback it was given.
template <class... Args>
class Delegate {
public:
    using Function = void (*)(Args...);

    Delegate() = default;
    Delegate(Function function) {
        if (function) {
            Store(function);
            _thunk = &CallFunction;
        }
    }
    // The object may be of a class derived from the method's class.
    template <class T, class U>
    requires std::is_base_of_v<T, U> Delegate(U* object, void (T::*method)(Args...)) {
        Bind(static_cast<T*>(object), method);
    }
    template <class T, class U>
    requires std::is_base_of_v<T, U> Delegate(const U* object, void (T::*method)(Args...) const) {
        Bind(static_cast<const T*>(object), method);
    }

    explicit operator bool() const { return _thunk != nullptr; }

    void operator()(Args... args) const {
        if (!_thunk) {
            throw std::logic_error("Delegate: calling an empty callback");
        }
        _thunk(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _thunk == other._thunk && _object == other._object &&
               std::memcmp(_storage, other._storage, sizeof(_storage)) == 0;
    }

private:
    using Thunk = void (*)(const Delegate&, Args...);
    // Large enough for any member function pointer of the Itanium ABI (pointer plus adjustment).
    static constexpr std::size_t kStorageSize = 2 * sizeof(void*);

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= kStorageSize, "Delegate: member function pointer too large");
        std::memcpy(_storage, &pointer, sizeof(Pointer));
    }
    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _storage, sizeof(Pointer));
        return pointer;
    }

    template <class T, class Method>
    void Bind(T* object, Method method) {
        if (!object || !method) {
            return; // stays empty
        }
        _object = const_cast<std::remove_const_t<T>*>(object);
        Store(method);
        _thunk = &CallMember<T, Method>;
    }

    template <class T, class Method>
    static void CallMember(const Delegate& self, Args... args) {
        (static_cast<T*>(self._object)->*self.template Load<Method>())(std::forward<Args>(args)...);
    }
    static void CallFunction(const Delegate& self, Args... args) {
        self.template Load<Function>()(std::forward<Args>(args)...);
    }

    Thunk _thunk = nullptr;
    void* _object = nullptr;
    alignas(void*) unsigned char _storage[kStorageSize] = {};
};

} // namespace Quillon
