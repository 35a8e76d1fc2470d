#pragma once

#ifndef QUILLON_MODULE_REFLECT_INTERNAL
#error "reflect/internal/JsonIO.h is private to the reflect module; use its public headers"
#endif

// Engine-internal: JSON reading and writing of reflected values, shared by the reflect and scene
// modules. Game code uses ValueRef and the scene loader instead.

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"
#include "platform/reflect/internal/JsonParse.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillon::internal {

// A designer-data error; the message names the field: field "killTarget": expected a number, got "ten"
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where references in the data go. The defaults refuse them.
class JsonReadContext {
public:
    virtual ~JsonReadContext() = default;
    // `value` is the whole {"ref": ..., "component"?: ...} object.
    virtual void ReadReference(const ReferenceType& type, void* destination, const nlohmann::json& value,
                               const std::string& fieldPath);
    virtual void ReadTemplate(const TemplateRefType& type, void* destination, const std::string& name,
                              const std::string& fieldPath);
    virtual void ReadConfig(const ConfigRefType& type, void* destination, const std::string& name,
                            const std::string& fieldPath);
};

class JsonWriteContext {
public:
    virtual ~JsonWriteContext() = default;
    // null unless overridden
    virtual nlohmann::json WriteReference(const ReferenceType& type, const void* reference);
};

// "\"ten\"", "2.5", "true", "null", "an object", "[1,2]"
std::string DescribeJson(const nlohmann::json& value);

// Reads `value` into the value at `destination`; throws FieldError naming `fieldPath`.
void ReadValue(const ValueType& type, void* destination, const nlohmann::json& value,
               JsonReadContext& context, const std::string& fieldPath);
// Reads the keys of `object` into the fields of `info`; keys in `skip` are ignored, any other
// unknown key throws. `prefix` is prepended to field paths ("spawn." for nested structs).
void ReadFields(const TypeInfo& info, void* self, const nlohmann::json& object, JsonReadContext& context,
                std::initializer_list<std::string_view> skip = {}, const std::string& prefix = "");

nlohmann::json WriteValue(const ValueType& type, const void* source, JsonWriteContext* context = nullptr);
nlohmann::json WriteFields(const TypeInfo& info, const void* self, JsonWriteContext* context = nullptr);

} // namespace Quillon::internal
