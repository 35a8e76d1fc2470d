/*
 * Reads values out of designer JSON and turns each mismatch into a line of text. The readers look
 * for the key, then check the value's kind; a problem goes through Fail into the caller's error
 * list, and a fallback, false or nullopt is returned so that reading can continue. The free
 * functions word the messages.
 */
#include "platform/animation/internal/JsonChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Quillon::animation {

using nlohmann::json;

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Objects and arrays are only named, which keeps a message short however large the value is;
// numbers, booleans and null appear as their JSON text.
std::string Describe(const json& value) {
    if (value.is_string()) {
        return Quote(value.get<std::string>());
    }
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return "an array";
    }
    return value.dump();
}

// Default stream formatting keeps six significant digits, so 0.1f reads "0.1" without the float's
// rounding tail.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Field(std::string_view key) {
    return "field " + Quote(key) + ": ";
}

std::string Join(std::initializer_list<const char*> names) {
    std::string out;
    std::size_t i = 0;
    for (const char* name : names) {
        if (i > 0) {
            // For three names, i = 1 puts ", " before the second and i = 2 puts " or " before the
            // last; a single name gets no separator.
            out += i + 1 == names.size() ? " or " : ", ";
        }
        out += name;
        ++i;
    }
    return out;
}

void JsonChecks::Fail(const std::string& where, const std::string& problem) {
    _errors.push_back(_file + ": " + where + problem);
}

void JsonChecks::CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                           const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Fail(where, "unknown field " + Quote(key));
        }
    }
}

bool JsonChecks::IsObject(const json& value, const std::string& where) {
    if (!value.is_object()) {
        Fail(where, "expected an object, got " + Describe(value));
        return false;
    }
    return true;
}

bool JsonChecks::IsArray(const json& object, const char* key, const std::string& where, bool required) {
    // Tested before indexing, since operator[] on a const json must not be given a missing key.
    if (!object.contains(key)) {
        if (required) {
            Fail(where, "missing " + Quote(key));
        }
        return false;
    }
    if (!object[key].is_array()) {
        Fail(where, Field(key) + "expected an array, got " + Describe(object[key]));
        return false;
    }
    return true;
}

// An empty result means absent or wrong; an optional key that is absent adds no error, while an
// empty string is reported even for an optional one.
std::optional<std::string> JsonChecks::String(const json& object, const char* key, const std::string& where,
                                              bool required) {
    if (!object.contains(key)) {
        if (required) {
            Fail(where, "missing " + Quote(key));
        }
        return std::nullopt;
    }
    const json& value = object[key];
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(where, Field(key) + "expected a non-empty string, got " + Describe(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

// The fallback is returned as given, without being held to `minimum`.
float JsonChecks::Number(const json& object, const char* key, const std::string& where, float fallback,
                         std::optional<float> minimum, bool above) {
    if (!object.contains(key)) {
        return fallback;
    }
    const json& value = object[key];
    if (!value.is_number()) {
        Fail(where, Field(key) + "expected a number, got " + Describe(value));
        return fallback;
    }
    const float number = value.get<float>();
    // With a minimum of 0, a value of 0 passes normally but is refused when `above` is set.
    if (minimum && (above ? number <= *minimum : number < *minimum)) {
        // Qualified because the member Number hides the free function of that name here.
        Fail(where, Field(key) + "expected a number " + (above ? "above " : "of at least ") +
                        animation::Number(*minimum) + ", got " + value.dump());
        // A value out of range is replaced by the fallback, not clamped to the minimum.
        return fallback;
    }
    return number;
}

bool JsonChecks::Bool(const json& object, const char* key, const std::string& where, bool fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    // Strict about the kind: 0, 1 or "true" is reported and gives the fallback.
    if (!object[key].is_boolean()) {
        Fail(where, Field(key) + "expected true or false, got " + Describe(object[key]));
        return fallback;
    }
    return object[key].get<bool>();
}

} // namespace Quillon::animation
