#include "platform/prefs/internal/PrefsFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Quillon::PrefsFormat {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

OrderedJson FloatToJson(float value) {
    if (std::isnan(value)) {
        return std::string(kNaN);
    }
    if (std::isinf(value)) {
        return std::string(value > 0 ? kInfinity : kMinusInfinity);
    }
    // The double holds the float exactly, so reading it back and narrowing gives the same float.
    return static_cast<double>(value);
}

// A short view of an offending value for the warning line.
std::string Excerpt(const Json& value) {
    constexpr std::size_t kMax = 40;
    std::string text = value.dump();
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

std::optional<std::string> ReadInt(const Json& value, PrefsValue& out) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return "value " + Excerpt(value) + " does not fit a 32-bit integer";
        }
        out = static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return "value " + Excerpt(value) + " does not fit a 32-bit integer";
        }
        out = static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    return "value " + Excerpt(value) + " is not an integer";
}

std::optional<std::string> ReadFloat(const Json& value, PrefsValue& out) {
    if (value.is_number()) {
        double number = value.get<double>();
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            return "value " + Excerpt(value) + " does not fit a float";
        }
        out = static_cast<float>(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == kNaN) {
            out = std::numeric_limits<float>::quiet_NaN();
            return std::nullopt;
        }
        if (text == kInfinity || text == kMinusInfinity) {
            out = text == kInfinity ? std::numeric_limits<float>::infinity()
                                    : -std::numeric_limits<float>::infinity();
            return std::nullopt;
        }
    }
    return "value " + Excerpt(value) + " is not a number";
}

std::optional<std::string> ReadEntry(const Json& entry, PrefsValue& out) {
    if (!entry.is_object()) {
        return "not an object: " + Excerpt(entry);
    }
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        return "no \"type\" string";
    }
    auto value = entry.find("value");
    if (value == entry.end()) {
        return "no \"value\"";
    }
    const auto& typeName = type->get_ref<const std::string&>();
    if (typeName == PrefsTypeName(PrefsType::Int)) {
        return ReadInt(*value, out);
    }
    if (typeName == PrefsTypeName(PrefsType::Float)) {
        return ReadFloat(*value, out);
    }
    if (typeName == PrefsTypeName(PrefsType::String)) {
        if (!value->is_string()) {
            return "value " + Excerpt(*value) + " is not a string";
        }
        out = value->get<std::string>();
        return std::nullopt;
    }
    return "unknown type " + Excerpt(*type);
}

} // namespace

std::string Serialize(const PrefsEntries& entries) {
    OrderedJson list = OrderedJson::object();
    for (const auto& [key, value] : entries) {
        OrderedJson entry;
        entry["type"] = PrefsTypeName(TypeOf(value));
        switch (TypeOf(value)) {
        case PrefsType::Int:
            entry["value"] = std::get<std::int32_t>(value);
            break;
        case PrefsType::Float:
            entry["value"] = FloatToJson(std::get<float>(value));
            break;
        case PrefsType::String:
            entry["value"] = std::get<std::string>(value);
            break;
        }
        list[key] = std::move(entry);
    }
    OrderedJson root;
    root["version"] = 1;
    root["entries"] = std::move(list);
    return root.dump(2) + "\n";
}

std::optional<std::string> Parse(std::string_view text, PrefsEntries& entries) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // A syntax error, or a number beyond double range (out_of_range.406).
        // what() starts with "[json.exception.parse_error.101] "; the rest is the useful part.
        std::string message = error.what();
        auto bracket = message.find("] ");
        return "not valid JSON: " + (bracket == std::string::npos ? message : message.substr(bracket + 2));
    }
    if (!root.is_object()) {
        return "the top level is not an object: " + Excerpt(root);
    }
    auto version = root.find("version");
    if (version == root.end()) {
        return "no \"version\"";
    }
    if (!version->is_number_integer() || version->get<std::int64_t>() != 1) {
        return "unsupported \"version\" " + Excerpt(*version);
    }
    auto list = root.find("entries");
    if (list == root.end() || !list->is_object()) {
        return "no \"entries\" object";
    }
    PrefsEntries parsed;
    for (const auto& [key, entry] : list->items()) {
        PrefsValue value;
        if (auto problem = ReadEntry(entry, value)) {
            return "entry " + Json(key).dump() + ": " + *problem;
        }
        parsed.emplace(key, std::move(value));
    }
    entries = std::move(parsed);
    return std::nullopt;
}

} // namespace Quillon::PrefsFormat
