#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Quillon {

enum class PrefsType { Int, Float, String };

// A stored value keeps the type it was set with.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Every entry of a store, by key in sorted order.
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

PrefsType TypeOf(const PrefsValue& value);

// "int", "float", "string": the names the prefs file uses.
const char* PrefsTypeName(PrefsType type);

} // namespace Quillon
