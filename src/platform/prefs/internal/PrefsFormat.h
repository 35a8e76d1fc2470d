#pragma once

#ifndef QUILLON_MODULE_PREFS_INTERNAL
#error "prefs/internal/PrefsFormat.h is private to the prefs module; use its public headers"
#endif

#include "platform/prefs/PrefsValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillon::PrefsFormat {

// The prefs file:
// {"version": 1, "entries": {"<key>": {"type": "int" | "float" | "string", "value": ...}, ...}}
// A float that is not finite is written as the string "NaN", "Infinity" or "-Infinity".
std::string Serialize(const PrefsEntries& entries);

// Fills `entries` from a file's text, or leaves it untouched and returns why the text is not
// a prefs file.
std::optional<std::string> Parse(std::string_view text, PrefsEntries& entries);

} // namespace Quillon::PrefsFormat
