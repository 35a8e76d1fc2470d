#pragma once

#include <any>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Quillon {

class DiContainer;

namespace internal {

template <class T>
struct IsPointerList : std::false_type {};
template <class T, class A>
struct IsPointerList<std::vector<T*, A>> : std::true_type {};

// Parameters the container can fill: a service by reference or pointer, every service of a
// contract as std::vector<T*>, or the container itself. A service is never copied.
template <class P>
constexpr bool IsInjectableParam =
    std::is_lvalue_reference_v<P> || std::is_pointer_v<P> || IsPointerList<std::remove_cv_t<P>>::value;

template <class M>
struct MemberFunction : std::false_type {};
template <class C, class R, class... Args>
struct MemberFunction<R (C::*)(Args...)> : std::true_type {
    static constexpr bool kInjectable = (IsInjectableParam<Args> && ...);
};
template <class C, class R, class... Args>
struct MemberFunction<R (C::*)(Args...) noexcept> : MemberFunction<R (C::*)(Args...)> {};

template <class T>
concept HasInjectMethod = requires(T& obj, DiContainer& container) {
    obj.Inject(container);
};

// An Init(...) method whose parameters are all services; an overloaded or templated Init,
// or one taking plain values, is not an injection method.
template <class T>
concept HasInitMethod = requires {
    &T::Init;
}
&&MemberFunction<decltype(&T::Init)>::value&& MemberFunction<decltype(&T::Init)>::kInjectable;

template <class T>
concept Installer = requires(T& installer, DiContainer& container) {
    installer.InstallBindings(container);
};

// Stands for one constructor argument of Owner: converts to whatever the constructor asks for by
// resolving it. Owner itself is excluded so copy and move constructors never match.
template <class Owner>
struct AutoArg {
    DiContainer* container;
    std::any* slot; // keeps a resolved pointer or list alive for the constructor call

    template <class U>
    requires(!std::is_same_v<std::remove_cv_t<U>, Owner>) operator U&() const;
};

template <class T, std::size_t... I>
constexpr bool BraceConstructible(std::index_sequence<I...>) {
    return requires(AutoArg<T> arg) {
        T{(static_cast<void>(I), arg)...};
    };
}

inline constexpr std::size_t kMaxConstructorArgs = 12;

// The longest constructor the container can call, found by trying argument counts downwards.
template <class T, std::size_t N = kMaxConstructorArgs>
constexpr std::size_t ConstructorArity() {
    if constexpr (BraceConstructible<T>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        static_assert(N != 0, "DiContainer: this type has no constructor the container can call");
        return 0;
    } else {
        return ConstructorArity<T, N - 1>();
    }
}

} // namespace internal
} // namespace Quillon
