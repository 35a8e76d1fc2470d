/*
 * Supplies readable names for value kinds and connects enum and struct types to their registered
 * descriptions. A ValueType keeps the C++ type_info and no TypeInfo pointer, so info() asks the
 * registry on each call and name() resolves the name when it is needed.
 */
#include "platform/reflect/ValueType.h"

#include "platform/reflect/TypeInfo.h"

namespace Quillon {

const char* ToString(ValueKind kind) {
    switch (kind) {
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Float:
        return "float";
    case ValueKind::String:
        return "string";
    case ValueKind::Enum:
        return "enum";
    case ValueKind::Vec2:
        return "vector2";
    case ValueKind::Vec2Int:
        return "whole-number vector2";
    case ValueKind::Vec3:
        return "vector3";
    case ValueKind::Vec4:
        return "vector4";
    case ValueKind::Quat:
        return "rotation";
    case ValueKind::Color:
        return "colour";
    case ValueKind::List:
        return "list";
    case ValueKind::Struct:
        return "struct";
    case ValueKind::ObjectRef:
        return "object reference";
    case ValueKind::ComponentRef:
        return "component reference";
    case ValueKind::TemplateRef:
        return "template reference";
    case ValueKind::ConfigRef:
        return "configuration reference";
    }
    // Reached when the number matches no enumerator. Without a default case, compilers can warn
    // about a kind missing from the switch.
    return "?";
}

std::string ValueType::name() const {
    return ToString(_kind);
}

const TypeInfo* EnumType::info() const {
    // Looked up anew so that a type registered after this object was built is still found.
    return TypeRegistry::instance().Find(cppType());
}

std::string EnumType::name() const {
    return internal::TypeNameOf(cppType());
}

const TypeInfo* StructType::info() const {
    return TypeRegistry::instance().Find(cppType());
}

std::string StructType::name() const {
    return internal::TypeNameOf(cppType());
}

} // namespace Quillon
