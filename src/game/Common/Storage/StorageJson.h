#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::StorageJson {

// The stored text forms of the store: compact JSON without spaces. A string is written with \" and
// \\, the short escapes \b \f \n \r \t, and \uXXXX (lower-case, UTF-16 code units) for every other
// character outside 32..126. Input strings are UTF-8; invalid UTF-8 throws StorageError.
std::string EncodeString(std::string_view text);
// ["a","b\"c"]
std::string EncodeStringList(const std::vector<std::string>& list);
// {"a":"x","b":"y"}, members in the order given.
std::string EncodeStringObject(const std::vector<std::pair<std::string, std::string>>& members);

// Parse any JSON text that is an array of strings (whitespace allowed); throws StorageError naming
// what was found where.
std::vector<std::string> DecodeStringList(std::string_view text);
// Parse a JSON object whose members are all strings; nullopt when the text is anything else.
std::optional<std::vector<std::pair<std::string, std::string>>> TryDecodeStringObject(std::string_view text);

} // namespace Quillon::StorageJson
