#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillon {

// A typed view of one value inside an object: what the configuration editor and tests use to
// enumerate, read and write designer fields by name.
class ValueRef {
public:
    ValueRef(void* address, const ValueType& type) : _address(address), _type(&type) {}

    const ValueType& type() const { return *_type; }
    ValueKind kind() const { return _type->kind(); }
    void* address() const { return _address; }

    // The value as its exact C++ type; throws std::logic_error on a type mismatch.
    template <class T>
    T& As() const {
        if (&ValueTypeOf<T>() != _type) {
            ThrowMismatch(ValueTypeOf<T>().name());
        }
        return *static_cast<T*>(_address);
    }
    template <class T>
    T value() const {
        return As<T>();
    }
    template <class T>
    void value(const T& newValue) const {
        As<T>() = newValue;
    }

    // Int and Float kinds (any arithmetic storage), and Enum numbers. Setting a number the
    // storage cannot hold (or an enum number without a registered name) throws std::out_of_range.
    double number() const;
    void number(double value) const;
    // Enum kind: the registered name of the current value ("" when unnamed); setting an unknown
    // name throws.
    std::string enumName() const;
    void enumName(std::string_view name) const;

    // List kind.
    std::size_t listSize() const;
    void ResizeList(std::size_t size) const;
    ValueRef ListElement(std::size_t index) const;

    // Struct kind: its registered fields.
    const TypeInfo& structInfo() const;
    ValueRef Field(std::string_view name) const;

    // The value as JSON text, and back (references cannot be written this way).
    std::string ToJson() const;
    void FromJson(std::string_view json) const;

private:
    [[noreturn]] void ThrowMismatch(const std::string& wanted) const;

    void* _address;
    const ValueType* _type;
};

// A field of a registered object (behaviour or configuration asset) by name; throws for an
// unregistered type or an unknown field.
ValueRef FieldOf(Reflectable& object, std::string_view fieldName);
// The registered type of an object's dynamic type, or null.
const TypeInfo* TypeInfoOf(const Reflectable& object);

} // namespace Quillon
