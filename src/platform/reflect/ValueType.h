#pragma once

#include "platform/reflect/Color.h"
#include "platform/reflect/Reflectable.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillon {

class TypeInfo;

enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec2Int,
    Vec3,
    Vec4,
    Quat,
    Color,
    List,
    Struct,
    ObjectRef,    // {"ref": "<id>"}: a scene object or transform of the same file
    ComponentRef, // {"ref": "<id>", "component": "<Type>"}
    TemplateRef,  // {"template": "<Name>"}
    ConfigRef,    // {"config": "<Name>"}
};

const char* ToString(ValueKind kind);

// Describes how a C++ value type is stored and handled by loading, copying and editing. One
// instance per C++ type, from ValueTypeOf<T>().
class ValueType {
public:
    ValueType(ValueKind kind, const std::type_info& cppType) : _kind(kind), _cppType(cppType) {}
    virtual ~ValueType() = default;

    ValueKind kind() const { return _kind; }
    const std::type_info& cppType() const { return _cppType; }
    // A readable name for messages and the editor: "float", "list of int", "reference to Transform".
    virtual std::string name() const;
    virtual void Copy(void* destination, const void* source) const = 0;

private:
    ValueKind _kind;
    const std::type_info& _cppType;
};

// Int and Float kinds: any arithmetic C++ type, read and written as double.
class NumberType : public ValueType {
public:
    using ValueType::ValueType;
    virtual double Get(const void* value) const = 0;
    // Only for numbers the type Holds(): any other conversion is undefined.
    virtual void Set(void* value, double number) const = 0;
    // Finite and within the C++ type's range, and whole for integer types.
    virtual bool Holds(double number) const = 0;
    // The range for messages: "-2147483648..2147483647".
    virtual std::string Range() const = 0;
};

// Enums: registered names (QUILLON_REFLECT_ENUM); JSON takes the name or the number.
class EnumType : public ValueType {
public:
    using ValueType::ValueType;
    virtual std::int64_t Get(const void* value) const = 0;
    virtual void Set(void* value, std::int64_t number) const = 0;
    // The registered description; null when the enum was never registered.
    const TypeInfo* info() const;
    std::string name() const override;
};

class ListType : public ValueType {
public:
    ListType(const std::type_info& cppType, const ValueType& element)
        : ValueType(ValueKind::List, cppType), _element(element) {}
    const ValueType& element() const { return _element; }
    virtual std::size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;
    const void* At(const void* list, std::size_t index) const { return At(const_cast<void*>(list), index); }
    std::string name() const override { return "list of " + _element.name(); }

private:
    const ValueType& _element;
};

// A nested plain struct registered with QUILLON_REFLECT_STRUCT; its fields come from its TypeInfo.
class StructType : public ValueType {
public:
    using ValueType::ValueType;
    const TypeInfo* info() const; // null when never registered
    std::string name() const override;
};

// ObjectRef and ComponentRef kinds: Ref<T> fields. The target arrives as the Reflectable base of a
// scene object, transform owner or behaviour.
class ReferenceType : public ValueType {
public:
    using ValueType::ValueType;
    // The target's C++ type (SceneObject, Transform or a behaviour type) and its readable name.
    virtual const std::type_info& targetType() const = 0;
    virtual std::string targetName() const = 0;
    // Sets the reference; false when `target` is not of the target type. Null clears it.
    virtual bool Assign(void* reference, Reflectable* target) const = 0;
    // The referenced object as stored (the scene object for ObjectRef, the behaviour otherwise).
    virtual Reflectable* Get(const void* reference) const = 0;
    std::string name() const override { return "reference to " + targetName(); }
};

// TemplateRef kind: a TemplateRef value (a template asset named by string).
class TemplateRefType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const std::string& GetName(const void* reference) const = 0;
    virtual void SetName(void* reference, std::string name) const = 0;
    std::string name() const override { return "template reference"; }
};

// ConfigRef kind: a ConfigRef<T> value (a shared configuration asset).
class ConfigRefType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const std::type_info& targetType() const = 0;
    virtual std::string targetName() const = 0;
    virtual bool Assign(void* reference, std::shared_ptr<Reflectable> asset) const = 0;
    virtual std::shared_ptr<Reflectable> Get(const void* reference) const = 0;
    std::string name() const override { return "configuration reference to " + targetName(); }
};

namespace internal {

std::string TypeNameOf(const std::type_info& type); // registered name, else demangled

template <class T>
class PlainValueType final : public ValueType {
public:
    explicit PlainValueType(ValueKind kind) : ValueType(kind, typeid(T)) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
};

template <class T>
class NumberValueType final : public NumberType {
public:
    NumberValueType()
        : NumberType(std::is_floating_point_v<T> ? ValueKind::Float : ValueKind::Int, typeid(T)) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
    double Get(const void* value) const override {
        return static_cast<double>(*static_cast<const T*>(value));
    }
    void Set(void* value, double number) const override { *static_cast<T*>(value) = static_cast<T>(number); }
    bool Holds(double number) const override {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max();
        } else {
            // lowest() and max() + 1 are zero or powers of two, so both compare exactly as doubles.
            return std::floor(number) == number &&
                   number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                   number < std::ldexp(1.0, std::numeric_limits<T>::digits);
        }
    }
    std::string Range() const override {
        if constexpr (std::is_floating_point_v<T>) {
            char text[64];
            std::snprintf(text, sizeof text, "%g..%g", static_cast<double>(std::numeric_limits<T>::lowest()),
                          static_cast<double>(std::numeric_limits<T>::max()));
            return text;
        } else {
            return std::to_string(+std::numeric_limits<T>::lowest()) + ".." +
                   std::to_string(+std::numeric_limits<T>::max());
        }
    }
};

template <class T>
class EnumValueType final : public EnumType {
public:
    EnumValueType() : EnumType(ValueKind::Enum, typeid(T)) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
    std::int64_t Get(const void* value) const override {
        return static_cast<std::int64_t>(*static_cast<const T*>(value));
    }
    void Set(void* value, std::int64_t number) const override {
        *static_cast<T*>(value) = static_cast<T>(number);
    }
};

template <class T>
class StructValueType final : public StructType {
public:
    StructValueType() : StructType(ValueKind::Struct, typeid(T)) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
};

} // namespace internal

// ValueTraits<T>::Get() returns the ValueType of T. Specialised here for the built-in kinds and by
// the scene module for its reference types; enums and other classes fall back to registered
// enums and structs.
template <class T, class Enable = void>
struct ValueTraits {
    static const ValueType& Get() {
        if constexpr (std::is_enum_v<T>) {
            static const internal::EnumValueType<T> type;
            return type;
        } else {
            static_assert(std::is_class_v<T>, "this field type cannot be reflected");
            static const internal::StructValueType<T> type;
            return type;
        }
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    return ValueTraits<std::remove_cv_t<T>>::Get();
}

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const ValueType& Get() {
        static const internal::NumberValueType<T> type;
        return type;
    }
};

#define QUILLON_PLAIN_VALUE_TRAITS(CppType, Kind)                                                            \
    template <>                                                                                              \
    struct ValueTraits<CppType> {                                                                            \
        static const ValueType& Get() {                                                                      \
            static const internal::PlainValueType<CppType> type(ValueKind::Kind);                            \
            return type;                                                                                     \
        }                                                                                                    \
    };

QUILLON_PLAIN_VALUE_TRAITS(bool, Bool)
QUILLON_PLAIN_VALUE_TRAITS(std::string, String)
QUILLON_PLAIN_VALUE_TRAITS(glm::vec2, Vec2)
QUILLON_PLAIN_VALUE_TRAITS(glm::ivec2, Vec2Int)
QUILLON_PLAIN_VALUE_TRAITS(glm::vec3, Vec3)
QUILLON_PLAIN_VALUE_TRAITS(glm::vec4, Vec4)
QUILLON_PLAIN_VALUE_TRAITS(glm::quat, Quat)
QUILLON_PLAIN_VALUE_TRAITS(Color, Color)

#undef QUILLON_PLAIN_VALUE_TRAITS

namespace internal {

template <class E>
class VectorValueType final : public ListType {
public:
    VectorValueType() : ListType(typeid(std::vector<E>), ValueTypeOf<E>()) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<std::vector<E>*>(destination) = *static_cast<const std::vector<E>*>(source);
    }
    std::size_t Size(const void* list) const override {
        return static_cast<const std::vector<E>*>(list)->size();
    }
    void Resize(void* list, std::size_t size) const override {
        static_cast<std::vector<E>*>(list)->resize(size);
    }
    void* At(void* list, std::size_t index) const override {
        return &(*static_cast<std::vector<E>*>(list))[index];
    }
};

} // namespace internal

template <class E>
struct ValueTraits<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>,
                  "use std::vector<char> or a struct: std::vector<bool> has no elements");
    static const ValueType& Get() {
        static const internal::VectorValueType<E> type;
        return type;
    }
};

} // namespace Quillon
