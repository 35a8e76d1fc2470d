/*
 * Turns JSON text into a DOM in two passes and reports failures by line and column. ParseJson
 * first scans the raw text for brackets nested too deeply, then runs nlohmann's SAX parser, whose
 * events DomBuilder assembles into the root value. The builder is used rather than the library's
 * ready-made DOM parse because it records the position and token of a failure, from which Failure
 * writes the message. Both refusals leave ParseJson as std::runtime_error, so no caller receives a
 * half-built value.
 */
#include "platform/reflect/internal/JsonParse.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Quillon::internal {
namespace {

using Json = nlohmann::json;

// "line 3, column 14" of the byte at `offset` (both counted from 1).
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the bracket that opens nesting level `limit` + 1, outside strings.
std::optional<std::size_t> FindTooDeep(std::string_view text, int limit) {
    // Tracks only brackets and strings and does not check the syntax, which stays the parser's
    // work. With limit 2, "[[[" returns 2, the offset of the third bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket leaves depth at 0 instead of driving it negative, which
            // would let later nesting exceed the limit.
            --depth;
        }
    }
    return std::nullopt;
}

// Builds the value like nlohmann's own parser, but keeps where a failure happened: its
// exceptions for numbers out of range carry no position.
class DomBuilder {
public:
    explicit DomBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) {
        _position = position;
        _token = token;
        _error = error.what();
        // Remembers the kind of error, as Failure words only numbers out of range itself; other
        // errors keep nlohmann's own text.
        _outOfRange = dynamic_cast<const Json::out_of_range*>(&error) != nullptr;
        return false;
    }

    std::string Failure(std::string_view text) const {
        if (_outOfRange) {
            // The position lies just after the number, so its start is found by stepping back over
            // the token. For [1e999], position 6 less five bytes gives offset 1, reported as
            // column 2.
            const std::size_t start = _position >= _token.size() ? _position - _token.size() : 0;
            return "number " + _token + " is out of range at " + LineAndColumn(text, start);
        }
        return _error;
    }

private:
    // Stores the value in the innermost open container, or as the root when none is open, and
    // returns its final address so that Open can keep it for filling.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key finds its existing slot and replaces the value, so the last one wins.
        Json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        _open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    // Containers being filled, innermost last. Each is the last element of its parent, so
    // adding to a parent never moves an open one.
    std::vector<Json*> _open;
    std::string _key;
    std::size_t _position = 0;
    std::string _token;
    std::string _error;
    bool _outOfRange = false;
};

} // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& where) {
    // Has to run before the parse: the limit protects later recursive walks, and a text refused
    // here never reaches the builder.
    if (auto offset = FindTooDeep(text, kMaxJsonDepth)) {
        throw std::runtime_error(where + ": invalid JSON: nested deeper than " +
                                 std::to_string(kMaxJsonDepth) + " levels at " +
                                 LineAndColumn(text, *offset));
    }
    Json root;
    DomBuilder builder(root);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw std::runtime_error(where + ": invalid JSON: " + builder.Failure(text));
    }
    return root;
}

} // namespace Quillon::internal
