#pragma once
#ifndef QUILLON_MODULE_REFLECT_INTERNAL
#error "reflect/internal/JsonParse.h is private to the reflect module; use its public headers"
#endif

// Engine-internal: parsing JSON text from files (designer data, the build list, editor input).

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Quillon::internal {

// Deeper nesting is refused before parsing: values are walked recursively (reading fields,
// describing values in messages), and no designer file comes near this.
inline constexpr int kMaxJsonDepth = 256;

// Parses text; a syntax error, a number beyond double range or nesting deeper than
// kMaxJsonDepth throws std::runtime_error "<where>: invalid JSON: ..." naming line and column.
nlohmann::json ParseJson(std::string_view text, const std::string& where);

} // namespace Quillon::internal
