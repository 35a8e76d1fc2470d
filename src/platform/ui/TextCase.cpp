/*
 * Upper-cases Latin, Greek and Cyrillic letters by fixed code point ranges, independent of the
 * locale; other code points come back unchanged. The string version decodes each UTF-8 sequence,
 * maps it with UpperCaseOf and encodes it again only if it changed. The mapping is one code point
 * to one, so a letter without a single capital here, such as 0xDF, stays as it is.
 */
#include "platform/ui/TextCase.h"

#include <cstddef>
#include <cstdint>

namespace Quillon {

namespace {

// Pairs laid out upper then lower: even code points upper when `evenUpper`.
bool InCasePairBlock(char32_t c, char32_t first, char32_t last, bool evenUpper, char32_t& upper) {
    if (c < first || c > last) {
        return false;
    }
    // With `evenUpper`, 0x101 is odd and so lower, giving 0x100; without it, 0x13A is even and
    // lower, giving 0x139. A capital gives itself.
    const bool isLower = ((c & 1u) == 1u) == evenUpper;
    upper = isLower ? c - 1 : c;
    return true;
}

char32_t UpperCaseOf(char32_t c) {
    if (c < 0x80) {
        return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    }
    // Latin-1 Supplement.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        // 0xE9 becomes 0xC9. 0xF7 is left out because it is the division sign, not a letter.
        return c - 0x20;
    }
    // The capital of this letter lies outside Latin-1, so the fixed offset does not apply.
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A.
    if (c == 0x131) {
        return U'I';
    }
    if (c == 0x17F) {
        return U'S';
    }
    char32_t upper = c;
    // The parity flips between blocks, so they cannot be merged; 0x138 and 0x149 fall in the gaps
    // because they have no neighbouring partner.
    if (InCasePairBlock(c, 0x100, 0x12F, true, upper) || InCasePairBlock(c, 0x132, 0x137, true, upper) ||
        InCasePairBlock(c, 0x139, 0x148, false, upper) || InCasePairBlock(c, 0x14A, 0x177, true, upper) ||
        InCasePairBlock(c, 0x179, 0x17E, false, upper)) {
        return upper;
    }
    // Greek.
    switch (c) {
    // The accented vowels have no common offset: 0x3AC lies 0x26 above its capital, 0x3CC lies
    // 0x40 above.
    case 0x3AC:
        return 0x386;
    case 0x3AD:
        return 0x388;
    case 0x3AE:
        return 0x389;
    case 0x3AF:
        return 0x38A;
    case 0x3CC:
        return 0x38C;
    case 0x3CD:
        return 0x38E;
    case 0x3CE:
        return 0x38F;
    // This must come before the range below, which would turn it into 0x3A2, a code point with no
    // letter.
    case 0x3C2:
        return 0x3A3; // final sigma
    default:
        break;
    }
    if (c >= 0x3B1 && c <= 0x3CB) {
        return c - 0x20;
    }
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    // Its capital is not its neighbour but sits just before the block that starts at 0x4C1.
    if (c == 0x4CF) {
        return 0x4C0;
    }
    if (InCasePairBlock(c, 0x460, 0x481, true, upper) || InCasePairBlock(c, 0x48A, 0x4BF, true, upper) ||
        InCasePairBlock(c, 0x4C1, 0x4CE, false, upper) || InCasePairBlock(c, 0x4D0, 0x52F, true, upper)) {
        return upper;
    }
    return c;
}

// Decodes one well-formed UTF-8 sequence at `i`; 0 when the bytes there are not one.
std::size_t DecodeUtf8Sequence(std::string_view s, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // `minimum` refuses overlong forms: C1 81 would decode to 0x41, which fits in one byte.
    // Surrogates and values past 0x10FFFF are refused as well.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

void EncodeUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t TextCase::ToUpper(char32_t codepoint) {
    return UpperCaseOf(codepoint);
}

std::string TextCase::ToUpper(std::string_view utf8) {
    std::string out;
    // The result can be shorter than the input: 0x131 takes two bytes and its capital one.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8Sequence(utf8, i, c);
        if (length == 0) {
            out += utf8[i]; // not UTF-8: kept byte for byte
            // Stepping a single byte lets decoding pick up again at the next valid sequence.
            ++i;
            continue;
        }
        const char32_t upper = UpperCaseOf(c);
        if (upper == c) {
            out.append(utf8.substr(i, length)); // unchanged, including its exact bytes
        } else {
            EncodeUtf8(upper, out);
        }
        i += length;
    }
    return out;
}

} // namespace Quillon
