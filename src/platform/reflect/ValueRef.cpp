/*
 * Reads and writes one value through an untyped address and its ValueType. The methods for one
 * kind compare kind() with it first and throw on a mismatch, and that check is what makes the
 * static_cast to NumberType, EnumType, ListType or StructType valid. The number and enumName
 * setters look up or range-check the new value before storing it, so a refused value leaves the
 * old one in place. ListElement and Field return new ValueRefs, so nested values are reached step
 * by step, while ToJson and FromJson hand the whole value to the JSON code.
 */
#include "platform/reflect/ValueRef.h"

#include "platform/reflect/internal/JsonIO.h"

namespace Quillon {

void ValueRef::ThrowMismatch(const std::string& wanted) const {
    throw std::logic_error("value of type " + _type->name() + " read as " + wanted);
}

double ValueRef::number() const {
    // Enums go first because EnumType is not a NumberType, so the cast at the end would be wrong
    // for them.
    if (kind() == ValueKind::Enum) {
        return static_cast<double>(static_cast<const EnumType&>(*_type).Get(_address));
    }
    if (kind() != ValueKind::Int && kind() != ValueKind::Float) {
        ThrowMismatch("a number");
    }
    return static_cast<const NumberType&>(*_type).Get(_address);
}

void ValueRef::number(double value) const {
    if (kind() == ValueKind::Enum) {
        const auto& type = static_cast<const EnumType&>(*_type);
        const TypeInfo* info = type.info();
        // Borrows the std::int64_t range check: casting a fraction would drop part of it, and
        // casting NaN or 2^63 is undefined. With 2.5, Holds fails and FindEnumEntry is not called.
        const auto& whole = static_cast<const NumberType&>(ValueTypeOf<std::int64_t>());
        const EnumEntry* entry =
            info && whole.Holds(value) ? info->FindEnumEntry(static_cast<std::int64_t>(value)) : nullptr;
        if (!entry) {
            throw std::out_of_range(type.name() + " has no value " + internal::DescribeJson(value));
        }
        type.Set(_address, entry->value);
        return;
    }
    if (kind() != ValueKind::Int && kind() != ValueKind::Float) {
        ThrowMismatch("a number");
    }
    const auto& type = static_cast<const NumberType&>(*_type);
    // Set converts without checking. For unsigned char storage 300 is refused here because it is
    // not below 256, and the message gives the range 0..255.
    if (!type.Holds(value)) {
        throw std::out_of_range("number " + internal::DescribeJson(value) + " is outside " + type.Range());
    }
    type.Set(_address, value);
}

std::string ValueRef::enumName() const {
    if (kind() != ValueKind::Enum) {
        ThrowMismatch("an enum");
    }
    const auto& type = static_cast<const EnumType&>(*_type);
    if (const TypeInfo* info = type.info()) {
        if (const EnumEntry* entry = info->FindEnumEntry(type.Get(_address))) {
            return entry->name;
        }
    }
    return "";
}

void ValueRef::enumName(std::string_view name) const {
    if (kind() != ValueKind::Enum) {
        ThrowMismatch("an enum");
    }
    const auto& type = static_cast<const EnumType&>(*_type);
    const TypeInfo* info = type.info();
    // An unregistered enum has no entries to search, so it fails in the same way as an unknown
    // name.
    const EnumEntry* entry = info ? info->FindEnumEntry(name) : nullptr;
    if (!entry) {
        throw std::invalid_argument(type.name() + " has no value \"" + std::string(name) + "\"");
    }
    type.Set(_address, entry->value);
}

std::size_t ValueRef::listSize() const {
    if (kind() != ValueKind::List) {
        ThrowMismatch("a list");
    }
    return static_cast<const ListType&>(*_type).Size(_address);
}

void ValueRef::ResizeList(std::size_t size) const {
    if (kind() != ValueKind::List) {
        ThrowMismatch("a list");
    }
    static_cast<const ListType&>(*_type).Resize(_address, size);
}

ValueRef ValueRef::ListElement(std::size_t index) const {
    // listSize also checks the kind. The index is checked here because a vector's At does not do
    // it. The result points into the list's storage, so a later resize can leave it dangling.
    const std::size_t size = listSize();
    if (index >= size) {
        throw std::out_of_range("list index " + std::to_string(index) + " out of range (size " +
                                std::to_string(size) + ")");
    }
    const auto& list = static_cast<const ListType&>(*_type);
    return ValueRef(list.At(_address, index), list.element());
}

const TypeInfo& ValueRef::structInfo() const {
    if (kind() != ValueKind::Struct) {
        ThrowMismatch("a struct");
    }
    const TypeInfo* info = static_cast<const StructType&>(*_type).info();
    if (!info) {
        throw std::logic_error("the struct type " + _type->name() + " is not registered");
    }
    return *info;
}

ValueRef ValueRef::Field(std::string_view name) const {
    const TypeInfo& info = structInfo();
    const FieldInfo* field = info.FindField(name);
    if (!field) {
        throw std::invalid_argument(info.name() + " has no field \"" + std::string(name) + "\"");
    }
    return ValueRef(field->Address(_address), field->type());
}

std::string ValueRef::ToJson() const {
    return internal::WriteValue(*_type, _address).dump();
}

void ValueRef::FromJson(std::string_view json) const {
    // The plain context refuses non-null references; null still clears one, as ReadValue handles
    // that before asking the context.
    internal::JsonReadContext context;
    internal::ReadValue(*_type, _address, internal::ParseJson(json, "value"), context, "value");
}

const TypeInfo* TypeInfoOf(const Reflectable& object) {
    return TypeRegistry::instance().Find(typeid(object));
}

ValueRef FieldOf(Reflectable& object, std::string_view fieldName) {
    const TypeInfo* info = TypeInfoOf(object);
    if (!info) {
        throw std::invalid_argument("the object's type " + internal::TypeNameOf(typeid(object)) +
                                    " is not registered");
    }
    const FieldInfo* field = info->FindField(fieldName);
    if (!field) {
        throw std::invalid_argument(info->name() + " has no field \"" + std::string(fieldName) + "\"");
    }
    // Addresses are computed from what Self returns, not from the Reflectable reference itself.
    return ValueRef(field->Address(info->Self(object)), field->type());
}

} // namespace Quillon
