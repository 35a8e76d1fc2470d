/*
 * Turns a registration macro placed in a .cpp into a TypeRegistry entry during static
 * initialisation. The macro declares a static bool whose initialiser calls RegisterType or
 * RegisterEnum. RegisterType picks a category from the C++ base classes, adds a TypeInfo, then
 * applies the options from left to right, so fields are listed in the order written. The options
 * erase types: they store closures over void* that cast the pointer back to T, so callers must
 * pass an address obtained as exactly T.
 */
#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/reflect/Reflectable.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Registers a type with its designer fields, once, in its .cpp:
//
//   QUILLON_REFLECT(BoxCollider, field("size", &BoxCollider::size), field("center", &BoxCollider::center))
//   QUILLON_REFLECT(SceneObjectEntity, executionOrder(-1000), field("componentProcessors", ...))
//   QUILLON_REFLECT(FancyCollider, base<BoxCollider>(), field("glow", &FancyCollider::glow))
//   QUILLON_REFLECT(Door, method("Open", &Door::Open))      (callable from designer-bound actions)
//
// Behaviours (anything derived from Reflectable) get a factory by name; ConfigAsset types load from
// assets/config; other classes are nested plain structs (QUILLON_REFLECT_STRUCT reads better).
// The registered name is the class name without namespaces.
#define QUILLON_REFLECT(Type, ...)                                                                           \
    static const bool QUILLON_REFLECT_UNIQUE(quillonReflected_) = [] {                                       \
        using namespace ::Quillon::reflection;                                                               \
        ::Quillon::internal::RegisterType<Type>(#Type __VA_OPT__(, ) __VA_ARGS__);                           \
        return true;                                                                                         \
    }();

// Expands to the same registration; the Struct category follows from the class not deriving from
// Reflectable, not from this macro.
#define QUILLON_REFLECT_STRUCT(Type, ...) QUILLON_REFLECT(Type __VA_OPT__(, ) __VA_ARGS__)

// Registers an enum's names: QUILLON_REFLECT_ENUM(EnemyType, Zombie, BigZombie)
#define QUILLON_REFLECT_ENUM(Enum, ...)                                                                      \
    static const bool QUILLON_REFLECT_UNIQUE(quillonReflectedEnum_) = [] {                                   \
        using enum Enum;                                                                                     \
        ::Quillon::internal::RegisterEnum<Enum>(#Enum, #__VA_ARGS__, {__VA_ARGS__});                         \
        return true;                                                                                         \
    }();

// ## pastes its operands unexpanded, so the extra level is what turns __COUNTER__ into a number
// first, giving quillonReflected_7 when the counter is 7. Pasted directly, two registrations in
// one .cpp would declare the same variable.
#define QUILLON_REFLECT_CONCAT_INNER(a, b) a##b
#define QUILLON_REFLECT_CONCAT(a, b) QUILLON_REFLECT_CONCAT_INNER(a, b)
#define QUILLON_REFLECT_UNIQUE(prefix) QUILLON_REFLECT_CONCAT(prefix, __COUNTER__)

namespace Quillon {

namespace reflection {

template <class C, class M>
struct FieldSpec {
    const char* name;
    M C::*member;

    template <class T>
    void Apply(TypeInfo& info) const {
        static_assert(std::is_base_of_v<C, T>, "field: the member belongs to another class");
        // The closure captures a copy of the member pointer instead of `this`, because the spec is
        // a temporary of the registration call and is gone when the accessor runs.
        auto member = this->member;
        info.AddField(FieldInfo(name, ValueTypeOf<M>(),
                                [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }));
    }
};

// C is the class that declares the member, which for an inherited one is the base: `&Derived::x`
// has type `M Base::*`. Apply therefore accepts a C that is a base of T.
template <class C, class M>
FieldSpec<C, M> field(const char* name, M C::*member) {
    return {name, member};
}

template <class C>
struct MethodSpec {
    const char* name;
    void (C::*member)();

    template <class T>
    void Apply(TypeInfo& info) const {
        static_assert(std::is_base_of_v<C, T>, "method: the member belongs to another class");
        auto member = this->member;
        info.AddMethod(MethodInfo(name, [member](void* self) { (static_cast<T*>(self)->*member)(); }));
    }
};

// A method designers may bind to actions (buttons' click lists, animation and signal events).
template <class C>
MethodSpec<C> method(const char* name, void (C::*member)()) {
    return {name, member};
}

// Apply has no use for T but stays a template so that RegisterType can call it like the other
// options.
struct ExecutionOrderSpec {
    int order;
    template <class T>
    void Apply(TypeInfo& info) const {
        info.executionOrder(order);
    }
};

inline ExecutionOrderSpec executionOrder(int order) {
    return {order};
}

template <class B>
struct BaseSpec {
    template <class T>
    void Apply(TypeInfo& info) const {
        static_assert(std::is_base_of_v<B, T>, "base: not a base class");
        // The base is recorded by its type_info because its own registration may not have run yet.
        // The cast goes through T* since B may sit at an offset inside T, which a direct cast from
        // void* would miss.
        info.SetBase(typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    }
};

template <class B>
BaseSpec<B> base() {
    return {};
}

} // namespace reflection

namespace internal {

std::string UnqualifiedName(std::string_view name);
void RegisterEnumNames(TypeInfo& info, std::string_view names, const std::vector<std::int64_t>& values);

template <class T, class... Options>
TypeInfo& RegisterType(std::string_view name, const Options&... options) {
    TypeCategory category = TypeCategory::Struct;
    // ConfigAsset derives from Reflectable, so it has to be tested first or configs would be
    // registered as components.
    if constexpr (std::is_base_of_v<ConfigAsset, T>) {
        category = TypeCategory::Config;
    } else if constexpr (std::is_base_of_v<Reflectable, T>) {
        category = TypeCategory::Component;
    }
    TypeInfo& info = TypeRegistry::instance().Add(UnqualifiedName(name), category, typeid(T));
    if constexpr (std::is_base_of_v<Reflectable, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.SetFactory([]() -> std::unique_ptr<Reflectable> { return std::make_unique<T>(); });
        }
        // Gives null for an object that is not a T, otherwise the exact T* address that the field
        // and method closures expect.
        info.SetSelf([](Reflectable& object) -> void* { return dynamic_cast<T*>(&object); });
    }
    (options.template Apply<T>(info), ...);
    return info;
}

// The names are the macro arguments as one string and the values are the same arguments evaluated,
// so the two are matched by position.
template <class E>
TypeInfo& RegisterEnum(std::string_view name, std::string_view names, std::initializer_list<E> values) {
    TypeInfo& info = TypeRegistry::instance().Add(UnqualifiedName(name), TypeCategory::Enum, typeid(E));
    std::vector<std::int64_t> numbers;
    for (E value : values) {
        numbers.push_back(static_cast<std::int64_t>(value));
    }
    RegisterEnumNames(info, names, numbers);
    return info;
}

} // namespace internal
} // namespace Quillon
