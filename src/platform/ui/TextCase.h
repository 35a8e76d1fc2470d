#pragma once

#include <string>
#include <string_view>

namespace Quillon {

// Case mapping of interface text, the same on every machine (no locale is consulted).
class TextCase {
public:
    // Upper-cases Latin-1, Latin Extended-A, Greek and Cyrillic letters one for one. Other letters
    // (CJK, ...), letters without a single upper-case form ("ß") and bytes that are not valid UTF-8
    // are copied as they are.
    static std::string ToUpper(std::string_view utf8);
    static char32_t ToUpper(char32_t codepoint);
};

} // namespace Quillon
