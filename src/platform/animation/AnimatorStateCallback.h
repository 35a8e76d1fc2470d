#pragma once

#include <cstring>
#include <type_traits>

namespace Quillon {

struct AnimatorStateInfo;

// A state hook that can be compared, so it can be removed again: an object with one of its
// member functions, or a free function. Equal when it calls the same function on the same object.
class AnimatorStateCallback {
public:
    using Function = void (*)(const AnimatorStateInfo&);

    AnimatorStateCallback() = default;
    AnimatorStateCallback(Function function) : _thunk(function ? &CallFunction : nullptr) { Store(function); }
    template <class T, class U>
    requires std::is_base_of_v<T, U> AnimatorStateCallback(U* object,
                                                           void (T::*method)(const AnimatorStateInfo&)) {
        if (object != nullptr && method != nullptr) {
            _object = static_cast<T*>(object);
            Store(method);
            _thunk = &CallMember<T>;
        }
    }

    explicit operator bool() const { return _thunk != nullptr; }
    void operator()(const AnimatorStateInfo& state) const { _thunk(*this, state); }
    bool operator==(const AnimatorStateCallback& other) const {
        return _thunk == other._thunk && _object == other._object &&
               std::memcmp(_storage, other._storage, sizeof(_storage)) == 0;
    }

private:
    using Thunk = void (*)(const AnimatorStateCallback&, const AnimatorStateInfo&);
    // Room for a member function pointer of the Itanium ABI (pointer plus adjustment).
    static constexpr std::size_t kStorageSize = 2 * sizeof(void*);

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= kStorageSize, "AnimatorStateCallback: pointer too large");
        std::memcpy(_storage, &pointer, sizeof(Pointer));
    }
    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _storage, sizeof(Pointer));
        return pointer;
    }
    template <class T>
    static void CallMember(const AnimatorStateCallback& self, const AnimatorStateInfo& state) {
        using Method = void (T::*)(const AnimatorStateInfo&);
        (static_cast<T*>(self._object)->*self.Load<Method>())(state);
    }
    static void CallFunction(const AnimatorStateCallback& self, const AnimatorStateInfo& state) {
        self.Load<Function>()(state);
    }

    Thunk _thunk = nullptr;
    void* _object = nullptr;
    alignas(void*) unsigned char _storage[kStorageSize] = {};
};

} // namespace Quillon
