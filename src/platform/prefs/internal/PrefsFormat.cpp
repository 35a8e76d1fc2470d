#include "platform/prefs/internal/PrefsFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Quillon::PrefsFormat {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

// Warnings quote at most this much of the file.
constexpr std::size_t kExcerptMax = 40;
constexpr std::size_t kMessageMax = 160;

// `text` cut to at most `max` bytes, not inside a UTF-8 sequence, with "..." when cut.
std::string Shorten(std::string_view text, std::size_t max) {
    if (text.size() <= max) {
        return std::string(text);
    }
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

std::string QuoteString(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A scalar as JSON text; a nested array or object only as "[...]" or "{...}". A value nested
// thousands deep must not be walked, nor a long string copied whole.
std::string FlatScalar(const Json& value) {
    if (value.is_array()) {
        return value.empty() ? "[]" : "[...]";
    }
    if (value.is_object()) {
        return value.empty() ? "{}" : "{...}";
    }
    if (value.is_string()) {
        return QuoteString(Shorten(value.get_ref<const std::string&>(), kExcerptMax));
    }
    return value.dump();
}

// A short, flat view of an offending value for the warning line.
std::string Excerpt(const Json& value) {
    if (!value.is_structured()) {
        return Shorten(FlatScalar(value), kExcerptMax);
    }
    const bool isArray = value.is_array();
    std::string text = isArray ? "[" : "{";
    for (auto it = value.begin(); it != value.end() && text.size() <= kExcerptMax; ++it) {
        if (it != value.begin()) {
            text += ',';
        }
        if (!isArray) {
            text += QuoteString(Shorten(it.key(), kExcerptMax)) + ":";
        }
        text += FlatScalar(*it);
    }
    text += isArray ? "]" : "}";
    return Shorten(text, kExcerptMax);
}

// The JSON library's message without its "[json.exception.<kind>.<id>] " tag, kept short.
std::string LibraryMessage(const Json::exception& error) {
    std::string_view message = error.what();
    auto bracket = message.find("] ");
    return Shorten(bracket == std::string_view::npos ? message : message.substr(bracket + 2), kMessageMax);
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

std::optional<std::string> ReadRoot(const Json& root, PrefsEntries& entries) {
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
    // The JSON object iterates its keys in the order the entries are kept in, so each insert
    // lands at the end.
    for (auto it = list->begin(); it != list->end(); ++it) {
        PrefsValue value;
        if (auto problem = ReadEntry(*it, value)) {
            return "entry " + QuoteString(Shorten(it.key(), kExcerptMax)) + ": " + *problem;
        }
        parsed.emplace_hint(parsed.end(), it.key(), std::move(value));
    }
    entries = std::move(parsed);
    return std::nullopt;
}

// The value of one entry as JSON text. The double holds a float exactly, so reading it back
// and narrowing gives the same float.
std::string ValueText(const PrefsValue& value) {
    switch (TypeOf(value)) {
    case PrefsType::Int:
        return std::to_string(std::get<std::int32_t>(value));
    case PrefsType::Float: {
        float number = std::get<float>(value);
        if (std::isnan(number)) {
            return QuoteString(kNaN);
        }
        if (std::isinf(number)) {
            return QuoteString(number > 0 ? kInfinity : kMinusInfinity);
        }
        return Json(static_cast<double>(number)).dump();
    }
    case PrefsType::String:
        return QuoteString(std::get<std::string>(value));
    }
    return {};
}

} // namespace

std::string Serialize(const PrefsEntries& entries) {
    // Written out directly, one pass over the entries in their sorted order: the same text a
    // JSON document dumped with an indent of 2 gives, without building one.
    std::string text = "{\n  \"version\": 1,\n  \"entries\": {";
    bool first = true;
    for (const auto& [key, value] : entries) {
        text += first ? "\n    " : ",\n    ";
        first = false;
        text += QuoteString(key);
        text += ": {\n      \"type\": \"";
        text += PrefsTypeName(TypeOf(value));
        text += "\",\n      \"value\": ";
        text += ValueText(value);
        text += "\n    }";
    }
    text += first ? "}\n}\n" : "\n  }\n}\n";
    return text;
}

std::optional<std::string> Parse(std::string_view text, PrefsEntries& entries) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // A syntax error, and also a number beyond a double's range or any other fault the
        // library finds while reading.
        return "not valid JSON: " + LibraryMessage(error);
    }
    try {
        return ReadRoot(root, entries);
    } catch (const Json::exception& error) {
        return "not a prefs file: " + LibraryMessage(error);
    }
}

} // namespace Quillon::PrefsFormat
