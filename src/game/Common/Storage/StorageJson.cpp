/*
 * Turns strings, string lists and string-to-string objects into JSON text and back. Encoding walks
 * UTF-8 input one code point at a time and writes plain ASCII. Decoding makes a single pass over
 * the text with Reader and stops at the first mismatch. Both directions signal failure with
 * StorageError, which TryDecodeStringObject turns into an empty result. Decoding accepts more than
 * encoding writes: whitespace between tokens, upper-case hex digits, the \/ escape and unescaped
 * non-ASCII characters.
 */
#include "game/Common/Storage/StorageJson.h"

#include "game/Common/Storage/StorageError.h"

#include <cstdint>

namespace Quillon::StorageJson {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHexDigits[(unit >> shift) & 0xF];
    }
}

// The code point starting at `text[i]`; advances i. Throws on malformed UTF-8.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // Where char is signed, a byte such as 0xE2 would be negative without this cast and would pass
    // for ASCII in the test below.
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        // Reached by a continuation byte (10xxxxxx) standing where a character should start, and
        // by 0xF8 and above, which start no UTF-8 sequence.
        throw StorageError("storage: string is not valid UTF-8 (byte " + std::to_string(i) + ")");
    }
    // Tested before the loop so that text[i + k] stays inside the view.
    if (i + length > text.size()) {
        throw StorageError("storage: string is not valid UTF-8 (truncated at byte " + std::to_string(i) +
                           ")");
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            throw StorageError("storage: string is not valid UTF-8 (byte " + std::to_string(i + k) + ")");
        }
        // Each continuation byte adds six bits: for E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by sequence length; a single byte has already returned, so the first two entries are
    // filler. A value below its entry was written with more bytes than it needs: C0 80 gives 0,
    // which is under 0x80, and is refused.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        throw StorageError("storage: string is not valid UTF-8 (byte " + std::to_string(i) + ")");
    }
    // Until here i still marks the lead byte, which the error messages rely on.
    i += length;
    return codePoint;
}

// Expects surrogates to be combined or rejected already, as ReadString does, because it tests for
// neither. 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// A reader for the two shapes the store keeps: arrays of strings and objects of strings.
class Reader {
public:
    // Holds a view and not a copy, so the text must outlive the Reader; the results are strings of
    // their own.
    explicit Reader(std::string_view text) : _text(text) {}

    std::vector<std::string> ReadStringArray() {
        std::vector<std::string> items;
        ReadWhole('[', ']', [&] { items.push_back(ReadString("element " + std::to_string(items.size()))); });
        return items;
    }

    std::vector<std::pair<std::string, std::string>> ReadStringObject() {
        std::vector<std::pair<std::string, std::string>> members;
        // Members keep their order in the text, and a repeated name yields a second pair instead
        // of replacing the first.
        ReadWhole('{', '}', [&] {
            std::string name = ReadString("member name");
            SkipSpace();
            Expect(':', "':'");
            SkipSpace();
            // The error label needs the name, so it is moved from only after the value has been
            // read.
            std::string value = ReadString("member \"" + name + "\"");
            members.emplace_back(std::move(name), std::move(value));
        });
        return members;
    }

private:
    // The whole text is `open`, items separated by commas, `close`; `readItem` reads one item.
    template <class ReadItem>
    void ReadWhole(char open, char close, ReadItem&& readItem) {
        SkipSpace();
        Expect(open, std::string{'\'', open, '\''});
        SkipSpace();
        // The empty form is settled here because the loop below demands at least one item. For the
        // same reason a trailing comma fails: after ',' the next thing must be a string.
        if (Peek() == close) {
            ++_pos;
        } else {
            for (;;) {
                SkipSpace();
                readItem();
                SkipSpace();
                if (Peek() == ',') {
                    ++_pos;
                    continue;
                }
                Expect(close, std::string("',' or '") + close + "'");
                break;
            }
        }
        ExpectEnd();
    }

    // A NUL byte in the text looks the same as the end here, so code that must tell them apart
    // also tests _pos.
    char Peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }

    void SkipSpace() {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r')) {
            ++_pos;
        }
    }

    // Describes the character at _pos, so callers leave _pos on the offending character before
    // calling.
    [[noreturn]] void Fail(const std::string& expected) const {
        std::string found = _pos < _text.size() ? "'" + std::string(1, _text[_pos]) + "'" : "the end";
        throw StorageError("expected " + expected + " at offset " + std::to_string(_pos) + ", found " +
                           found);
    }

    void Expect(char c, const std::string& what) {
        if (Peek() != c || _pos >= _text.size()) {
            Fail(what);
        }
        ++_pos;
    }

    void ExpectEnd() {
        SkipSpace();
        if (_pos != _text.size()) {
            Fail("the end of the text");
        }
    }

    std::uint32_t ReadHex4() {
        // Checking the full length first lets the loop read four characters without testing for
        // the end.
        if (_pos + 4 > _text.size()) {
            Fail("four hexadecimal digits");
        }
        std::uint32_t value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = _text[_pos];
            // The most significant digit comes first: 00e9 builds up as 0, 0, 0xE, 0xE9. _pos
            // moves one digit at a time, so a failure points at the wrong digit itself.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Fail("a hexadecimal digit");
            }
            ++_pos;
        }
        return value;
    }

    // Returns the unescaped content and leaves _pos just past the closing quote; `what` serves
    // only the error messages.
    std::string ReadString(const std::string& what) {
        if (Peek() != '"' || _pos >= _text.size()) {
            Fail("a string (" + what + ")");
        }
        ++_pos;
        std::string out;
        for (;;) {
            if (_pos >= _text.size()) {
                Fail("'\"' closing " + what);
            }
            const char c = _text[_pos];
            if (c == '"') {
                ++_pos;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("an escaped control character in " + what);
            }
            // Bytes from 0x80 up are copied as they stand. The bytes of a multi-byte UTF-8
            // character all lie in that range, so none is mistaken for a quote or a backslash.
            if (c != '\\') {
                out += c;
                ++_pos;
                continue;
            }
            ++_pos;
            const char escape = Peek();
            ++_pos;
            switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t unit = ReadHex4();
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    if (Peek() != '\\' || _pos + 1 >= _text.size() || _text[_pos + 1] != 'u') {
                        Fail("the second half of a surrogate pair in " + what);
                    }
                    _pos += 2;
                    const std::uint32_t low = ReadHex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        Fail("the second half of a surrogate pair in " + what);
                    }
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    Fail("a character, not a lone surrogate, in " + what);
                }
                AppendUtf8(out, unit);
                break;
            }
            default:
                // Steps back onto the character after the backslash so that Fail reports it. If
                // the text ended at the backslash, _pos returns to the end and the message says
                // so.
                --_pos;
                Fail("a valid escape in " + what);
            }
        }
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

} // namespace

std::string EncodeString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // NextCodePoint advances i, which is why the loop header has no increment.
        const std::uint32_t codePoint = NextCodePoint(text, i);
        // `continue` inside this switch belongs to the for loop, so a short escape skips the
        // general output below.
        switch (codePoint) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (codePoint >= 32 && codePoint <= 126) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x10000) {
            AppendUnicodeEscape(out, codePoint);
        } else {
            // Splits the 20-bit offset into two units of ten bits each: for 0x1F600 it is 0xF600,
            // which gives d83d and de00.
            const std::uint32_t offset = codePoint - 0x10000;
            AppendUnicodeEscape(out, 0xD800 + (offset >> 10));
            AppendUnicodeEscape(out, 0xDC00 + (offset & 0x3FF));
        }
    }
    out += '"';
    return out;
}

std::string EncodeStringList(const std::vector<std::string>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += EncodeString(list[i]);
    }
    out += ']';
    return out;
}

std::string EncodeStringObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += EncodeString(members[i].first);
        out += ':';
        out += EncodeString(members[i].second);
    }
    out += '}';
    return out;
}

std::vector<std::string> DecodeStringList(std::string_view text) {
    return Reader(text).ReadStringArray();
}

std::optional<std::vector<std::pair<std::string, std::string>>> TryDecodeStringObject(std::string_view text) {
    try {
        // Only StorageError becomes nullopt; other exceptions, such as a failed allocation, still
        // reach the caller.
        return Reader(text).ReadStringObject();
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

} // namespace Quillon::StorageJson
