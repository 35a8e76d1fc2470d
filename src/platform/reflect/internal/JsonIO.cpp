/*
 * Converts reflected C++ values to and from JSON. ReadValue and WriteValue switch on the kind of
 * the ValueType and cast the untyped address to match; lists recurse into their elements, and
 * structs go through ReadFields or WriteFields, which come back for each field. While reading, a
 * field path grows with the nesting so that an error can name the exact place. References need
 * knowledge of the scene or assets, so reading checks their JSON shape and leaves resolving them
 * to the context. Reading writes straight into the destination, so a failure midway keeps what was
 * already stored.
 */
#include "platform/reflect/internal/JsonIO.h"

#include "platform/reflect/ConfigAsset.h"
#include "platform/reflect/Euler.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Quillon::internal {
namespace {

// Does not return, so callers can go on after a failed check as if it had passed, without a return
// of their own.
[[noreturn]] void Fail(const std::string& fieldPath, const std::string& problem) {
    throw FieldError("field \"" + fieldPath + "\": " + problem);
}

// Builds messages such as: field "value.speed": expected a number, got "fast". The quotes around
// fast come from the JSON text.
[[noreturn]] void Expected(const std::string& fieldPath, const std::string& what, const nlohmann::json& got) {
    Fail(fieldPath, "expected " + what + ", got " + DescribeJson(got));
}

// The cast is unchecked: the type must be of kind Int or Float.
const NumberType& NumberTypeOf(const ValueType& type) {
    return static_cast<const NumberType&>(type);
}

// A JSON integer past 2^53 may not survive the trip through double.
bool SurvivesDouble(const nlohmann::json& value, double number) {
    // 2^63 is exact as a double, and the bounds are tested before casting back because an
    // out-of-range cast is undefined. 18446744073709551615 rounds up to 2^64 and fails the bound;
    // 9007199254740993 becomes 9007199254740992 and fails the comparison.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (value.is_number_unsigned()) {
        // Unsigned is tested first because is_number_integer() is also true for unsigned values.
        return number < 2 * kTwo63 && static_cast<std::uint64_t>(number) == value.get<std::uint64_t>();
    }
    if (value.is_number_integer()) {
        return number >= -kTwo63 && number < kTwo63 &&
               static_cast<std::int64_t>(number) == value.get<std::int64_t>();
    }
    return true;
}

// Int and Float kinds. Out-of-range numbers are refused: converting them would be undefined.
void ReadNumber(const NumberType& type, void* destination, const nlohmann::json& value,
                const std::string& fieldPath) {
    const bool whole = type.kind() == ValueKind::Int;
    if (!value.is_number()) {
        Expected(fieldPath, "a number", value);
    }
    const double number = value.get<double>();
    // 3.0 is still a whole number.
    if (whole && std::floor(number) != number) {
        // Holds would refuse 2.5 as well, but the message would then talk about the range instead
        // of the fraction.
        Expected(fieldPath, "a whole number", value);
    }
    if (!type.Holds(number)) {
        Expected(fieldPath, std::string(whole ? "a whole number" : "a number") + " in " + type.Range(),
                 value);
    }
    // Looks at the original JSON integer, since the rounding has already happened in number and
    // Holds cannot see it.
    if (whole && !SurvivesDouble(value, number)) {
        Expected(fieldPath, "a whole number within -2^53..2^53 (larger ones lose precision)", value);
    }
    type.Set(destination, number);
}

// One element of a vector or colour: a number a float can hold.
bool ReadFloatElement(const nlohmann::json& value, float& out) {
    // Compares as double before narrowing: 1e39 is above the largest float, about 3.4e38, so it is
    // refused and out keeps its value.
    if (!value.is_number() || !NumberTypeOf(ValueTypeOf<float>()).Holds(value.get<double>())) {
        return false;
    }
    out = static_cast<float>(value.get<double>());
    return true;
}

// Yields, for example, "an array of 3 numbers in -3.40282e+38..3.40282e+38".
std::string InFloatRange(const std::string& what) {
    return what + " in " + NumberTypeOf(ValueTypeOf<float>()).Range();
}

// The array must have exactly N elements; missing ones are not filled in and extra ones are not
// ignored.
template <int N>
glm::vec<N, float> ReadVector(const nlohmann::json& value, const std::string& fieldPath) {
    const std::string what = "an array of " + std::to_string(N) + " numbers";
    if (!value.is_array() || value.size() != N) {
        Expected(fieldPath, what, value);
    }
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) {
        // Tested apart from ReadFloatElement, which returns false for both causes, so that a wrong
        // type and a number out of range get different messages.
        if (!value[i].is_number()) {
            Expected(fieldPath, what, value);
        }
        if (!ReadFloatElement(value[i], out[i])) {
            Expected(fieldPath, InFloatRange(what), value);
        }
    }
    return out;
}

// Stricter than ReadNumber: an element written as 3.0 is refused because JSON stores it as a
// floating-point number.
glm::ivec2 ReadWholeVector2(const nlohmann::json& value, const std::string& fieldPath) {
    const char* what = "an array of 2 whole numbers";
    if (!value.is_array() || value.size() != 2) {
        Expected(fieldPath, what, value);
    }
    glm::ivec2 out;
    const NumberType& element = NumberTypeOf(ValueTypeOf<int>());
    for (int i = 0; i < 2; ++i) {
        if (!value[i].is_number_integer()) {
            Expected(fieldPath, what, value);
        }
        // Keeps the narrowing to int below in range. 2147483648 is not below 2^31, so it is
        // refused rather than wrapped to a negative number.
        if (!element.Holds(value[i].get<double>())) {
            Expected(fieldPath, std::string(what) + " in " + element.Range(), value);
        }
        out[i] = static_cast<int>(value[i].get<std::int64_t>());
    }
    return out;
}

// Returns -1 for a character that is not a hex digit, which ReadColor tests before combining two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Color ReadColor(const nlohmann::json& value, const std::string& fieldPath) {
    const char* what = "a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\")";
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The length is tested first, so text[0] exists and the loop below finds complete pairs of
        // digits after the '#'.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            Expected(fieldPath, what, value);
        }
        // Alpha stays 1 when the text has no fourth pair.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                Expected(fieldPath, what, value);
            }
            // Maps 0..255 to 0..1. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with
            // alpha 1.
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        Expected(fieldPath, what, value);
    }
    float channels[4] = {1, 1, 1, 1};
    // Unlike the hex form, array channels are not limited to 0..1; any number in float range is
    // stored as it is.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            Expected(fieldPath, what, value);
        }
        if (!ReadFloatElement(value[i], channels[i])) {
            Expected(fieldPath, InFloatRange(what), value);
        }
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Joins the names with commas in registration-list order, for use in the error text of ReadEnum.
std::string EnumNames(const TypeInfo& info) {
    std::string names;
    for (const EnumEntry& entry : info.enumEntries()) {
        names += (names.empty() ? "" : ", ") + entry.name;
    }
    return names;
}

void ReadEnum(const EnumType& type, void* destination, const nlohmann::json& value,
              const std::string& fieldPath) {
    // Without a registration neither a name nor a number can be checked, so the read fails
    // whatever the JSON holds.
    const TypeInfo* info = type.info();
    if (!info) {
        Fail(fieldPath, "the enum type " + type.name() + " is not registered");
    }
    const std::string what = "one of " + EnumNames(*info) + " (or its number)";
    if (value.is_string()) {
        const EnumEntry* entry = info->FindEnumEntry(value.get<std::string>());
        if (!entry) {
            Expected(fieldPath, what, value);
        }
        type.Set(destination, entry->value);
        return;
    }
    if (value.is_number_integer()) {
        // Only the numbers of registered names: any other would be a value the game never handles.
        const bool fits = !value.is_number_unsigned() ||
                          value.get<std::uint64_t>() <=
                              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // An unsigned value above the std::int64_t maximum would wrap when converted:
        // 18446744073709551615 would become -1 and could match an entry with that value.
        const EnumEntry* entry = fits ? info->FindEnumEntry(value.get<std::int64_t>()) : nullptr;
        if (!entry) {
            Expected(fieldPath, what, value);
        }
        type.Set(destination, entry->value);
        return;
    }
    // Booleans, null, arrays, objects and floating-point numbers end here, so 2.0 is refused even
    // if 2 is a registered value.
    Expected(fieldPath, what, value);
}

} // namespace

// The base context refuses the three kinds of reference. A caller that can resolve them has to
// pass a context with its own handling.
void JsonReadContext::ReadReference(const ReferenceType& type, void*, const nlohmann::json&,
                                    const std::string& fieldPath) {
    Fail(fieldPath, "references to scene objects are not allowed here");
}

void JsonReadContext::ReadTemplate(const TemplateRefType&, void*, const std::string&,
                                   const std::string& fieldPath) {
    Fail(fieldPath, "template references are not allowed here");
}

void JsonReadContext::ReadConfig(const ConfigRefType&, void*, const std::string&,
                                 const std::string& fieldPath) {
    Fail(fieldPath, "configuration references are not allowed here");
}

// The base context knows no ids to write, so the reference becomes null.
nlohmann::json JsonWriteContext::WriteReference(const ReferenceType&, const void*) {
    return nullptr;
}

// Keeps error messages short: objects are not printed, and arrays are counted once their text
// passes 40 characters. Strings and numbers are shown in full, strings with their quotes.
std::string DescribeJson(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object";
    }
    std::string text = value.dump();
    if (value.is_array() && text.size() > 40) {
        return "an array of " + std::to_string(value.size()) + " elements";
    }
    return text;
}

// The destination must point to a live object of the C++ type that the ValueType describes, since
// the casts below are not checked.
void ReadValue(const ValueType& type, void* destination, const nlohmann::json& value,
               JsonReadContext& context, const std::string& fieldPath) {
    switch (type.kind()) {
    case ValueKind::Bool:
        if (!value.is_boolean()) {
            Expected(fieldPath, "true or false", value);
        }
        *static_cast<bool*>(destination) = value.get<bool>();
        return;
    case ValueKind::Int:
    case ValueKind::Float:
        ReadNumber(NumberTypeOf(type), destination, value, fieldPath);
        return;
    case ValueKind::String:
        if (!value.is_string()) {
            Expected(fieldPath, "a string", value);
        }
        *static_cast<std::string*>(destination) = value.get<std::string>();
        return;
    case ValueKind::Enum:
        ReadEnum(static_cast<const EnumType&>(type), destination, value, fieldPath);
        return;
    case ValueKind::Vec2:
        *static_cast<glm::vec2*>(destination) = ReadVector<2>(value, fieldPath);
        return;
    case ValueKind::Vec2Int:
        *static_cast<glm::ivec2*>(destination) = ReadWholeVector2(value, fieldPath);
        return;
    case ValueKind::Vec3:
        *static_cast<glm::vec3*>(destination) = ReadVector<3>(value, fieldPath);
        return;
    case ValueKind::Vec4:
        *static_cast<glm::vec4*>(destination) = ReadVector<4>(value, fieldPath);
        return;
    case ValueKind::Quat: {
        // Checked before ReadVector so that a wrong shape gets a message about Euler angles. The
        // quaternion itself is not a form JSON accepts here.
        if (!value.is_array() || value.size() != 3) {
            Expected(fieldPath, "Euler angles in degrees (an array of 3 numbers)", value);
        }
        *static_cast<glm::quat*>(destination) = QuatFromEulerDegrees(ReadVector<3>(value, fieldPath));
        return;
    }
    case ValueKind::Color:
        *static_cast<Color*>(destination) = ReadColor(value, fieldPath);
        return;
    case ValueKind::List: {
        const auto& list = static_cast<const ListType&>(type);
        if (!value.is_array()) {
            Expected(fieldPath, "an array", value);
        }
        // Emptying first makes the elements freshly built. Growing alone would keep old ones, and
        // a struct element whose JSON omits a field would then show the previous value of that
        // field.
        list.Resize(destination, 0);
        list.Resize(destination, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index joins the path, so the third element of "value" is reported as "value[2]".
            ReadValue(list.element(), list.At(destination, i), value[i], context,
                      fieldPath + "[" + std::to_string(i) + "]");
        }
        return;
    }
    case ValueKind::Struct: {
        const TypeInfo* info = static_cast<const StructType&>(type).info();
        if (!info) {
            Fail(fieldPath, "the struct type " + type.name() + " is not registered");
        }
        if (!value.is_object()) {
            Expected(fieldPath, "an object", value);
        }
        // The dot makes nested names read as "value.speed". The empty skip list means that names
        // skipped by an outer ReadFields call are not skipped inside the struct.
        ReadFields(*info, destination, value, context, {}, fieldPath + ".");
        return;
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        const auto& reference = static_cast<const ReferenceType&>(type);
        // Null clears the reference without asking the context, so it works even where references
        // are not allowed.
        if (value.is_null()) {
            reference.Assign(destination, nullptr);
            return;
        }
        const bool component = type.kind() == ValueKind::ComponentRef;
        const std::string what =
            component ? "{\"ref\": \"<id>\", \"component\": \"" + reference.targetName() + "\"}"
                      : "{\"ref\": \"<id>\"}";
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            Expected(fieldPath, what, value);
        }
        // Extra keys are refused so that a misspelt "component" is reported instead of being
        // ignored.
        for (const auto& [key, item] : value.items()) {
            if (key != "ref" && key != "component") {
                Expected(fieldPath, what, value);
            }
        }
        // The key is optional at this stage, for both kinds. The context gets the whole object and
        // can judge whether it is needed.
        if (value.contains("component") && !value["component"].is_string()) {
            Expected(fieldPath, what, value);
        }
        context.ReadReference(reference, destination, value, fieldPath);
        return;
    }
    case ValueKind::TemplateRef: {
        const auto& reference = static_cast<const TemplateRefType&>(type);
        if (value.is_null()) {
            reference.SetName(destination, "");
            return;
        }
        // A size of exactly 1 together with the key test rules out extra keys.
        if (!value.is_object() || value.size() != 1 || !value.contains("template") ||
            !value["template"].is_string()) {
            Expected(fieldPath, "{\"template\": \"<Name>\"}", value);
        }
        context.ReadTemplate(reference, destination, value["template"].get<std::string>(), fieldPath);
        return;
    }
    case ValueKind::ConfigRef: {
        const auto& reference = static_cast<const ConfigRefType&>(type);
        if (value.is_null()) {
            // As with the other references, null is handled here and never reaches the context.
            reference.Assign(destination, nullptr);
            return;
        }
        if (!value.is_object() || value.size() != 1 || !value.contains("config") ||
            !value["config"].is_string()) {
            Expected(fieldPath, "{\"config\": \"<Name>\"}", value);
        }
        context.ReadConfig(reference, destination, value["config"].get<std::string>(), fieldPath);
        return;
    }
    }
}

void ReadFields(const TypeInfo& info, void* self, const nlohmann::json& object, JsonReadContext& context,
                std::initializer_list<std::string_view> skip, const std::string& prefix) {
    // Walks the JSON keys, not the registered fields, so a field absent from the JSON keeps its
    // current value.
    for (const auto& [key, value] : object.items()) {
        bool skipped = false;
        for (std::string_view name : skip) {
            // Skipped names are passed over before the lookup, so they need not be fields of the
            // type.
            skipped = skipped || name == key;
        }
        if (skipped) {
            continue;
        }
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            // An unknown key is an error, which catches misspelt names. Fields read before it keep
            // their new values.
            throw FieldError("unknown field \"" + prefix + key + "\"");
        }
        ReadValue(field->type(), field->Address(self), value, context, prefix + key);
    }
}

// The mirror of ReadValue, with the same unchecked casts. The context may be null, and it is
// passed down unchanged to nested lists and structs.
nlohmann::json WriteValue(const ValueType& type, const void* source, JsonWriteContext* context) {
    switch (type.kind()) {
    case ValueKind::Bool:
        return *static_cast<const bool*>(source);
    case ValueKind::Int:
        // The cast back from double makes the number print as 3 and not as 3.0.
        return static_cast<std::int64_t>(static_cast<const NumberType&>(type).Get(source));
    case ValueKind::Float:
        // A float widened to double shows its exact neighbour: 0.1f is written as
        // 0.10000000149011612, which narrows back to the same float.
        return static_cast<const NumberType&>(type).Get(source);
    case ValueKind::String:
        return *static_cast<const std::string*>(source);
    case ValueKind::Enum: {
        const auto& enumType = static_cast<const EnumType&>(type);
        const std::int64_t number = enumType.Get(source);
        if (const TypeInfo* info = enumType.info()) {
            if (const EnumEntry* entry = info->FindEnumEntry(number)) {
                return entry->name;
            }
        }
        // Used when the enum is unregistered or no entry has this value.
        return number;
    }
    case ValueKind::Vec2: {
        const auto& v = *static_cast<const glm::vec2*>(source);
        return nlohmann::json::array({v.x, v.y});
    }
    case ValueKind::Vec2Int: {
        const auto& v = *static_cast<const glm::ivec2*>(source);
        return nlohmann::json::array({v.x, v.y});
    }
    case ValueKind::Vec3: {
        const auto& v = *static_cast<const glm::vec3*>(source);
        return nlohmann::json::array({v.x, v.y, v.z});
    }
    case ValueKind::Vec4: {
        const auto& v = *static_cast<const glm::vec4*>(source);
        return nlohmann::json::array({v.x, v.y, v.z, v.w});
    }
    case ValueKind::Quat: {
        // Written in degrees, the form the reading side takes for rotations.
        const glm::vec3 euler = EulerDegreesFromQuat(*static_cast<const glm::quat*>(source));
        return nlohmann::json::array({euler.x, euler.y, euler.z});
    }
    case ValueKind::Color: {
        const auto& c = *static_cast<const Color*>(source);
        return nlohmann::json::array({c.r, c.g, c.b, c.a});
    }
    case ValueKind::List: {
        const auto& list = static_cast<const ListType&>(type);
        // Starts as an array so that an empty list is written as [] and not as null.
        nlohmann::json out = nlohmann::json::array();
        for (std::size_t i = 0; i < list.Size(source); ++i) {
            out.push_back(WriteValue(list.element(), list.At(source, i), context));
        }
        return out;
    }
    case ValueKind::Struct: {
        const TypeInfo* info = static_cast<const StructType&>(type).info();
        // An unregistered struct has no field list to walk, so null is written; ReadValue throws
        // for such a type.
        return info ? WriteFields(*info, source, context) : nlohmann::json(nullptr);
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        // Stands in when the caller gave no context, so references come out as null instead of a
        // null pointer being used.
        JsonWriteContext fallback;
        return (context ? context : &fallback)
            ->WriteReference(static_cast<const ReferenceType&>(type), source);
    }
    case ValueKind::TemplateRef: {
        const std::string& name = static_cast<const TemplateRefType&>(type).GetName(source);
        // Null is the form ReadValue takes to clear the reference. The nested braces build an
        // object with one key, not an array.
        return name.empty() ? nlohmann::json(nullptr) : nlohmann::json{{"template", name}};
    }
    case ValueKind::ConfigRef: {
        // Holding the shared_ptr in a local keeps the asset alive while its name is read. An empty
        // reference, or a target that is not a ConfigAsset, gives a null cast result and is
        // written as null.
        auto asset = static_cast<const ConfigRefType&>(type).Get(source);
        auto* config = dynamic_cast<const ConfigAsset*>(asset.get());
        return config ? nlohmann::json{{"config", config->assetName()}} : nlohmann::json(nullptr);
    }
    }
    // Reached only if the kind matches no enumerator, as the cases above return.
    return nullptr;
}

nlohmann::json WriteFields(const TypeInfo& info, const void* self, JsonWriteContext* context) {
    // Starts as an object so that a type without fields is written as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& field : info.fields()) {
        out[field.name()] = WriteValue(field.type(), field.Address(self), context);
    }
    return out;
}

} // namespace Quillon::internal
