/*
 * Expands composite format strings. Apply copies literal text, resolves each brace item to an
 * argument, and pads the result to the item's alignment. Numbers go through FormatNumber, which
 * handles the default form and the F and D kinds itself and leaves everything else to
 * FormatPattern. Errors in the format end in Fail, which quotes the whole format string in the
 * exception, so no partial text is returned.
 */
#include "game/Common/Logging/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Quillon {

namespace {

[[noreturn]] void Fail(std::string_view format, const std::string& problem) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + problem);
}

// Accepts a text only if all of it is one integer, so "5x" and " 5" fail. A minus sign is allowed,
// which alignments need and which the argument index has to rule out itself.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    return buffer;
}

// Digits of a pattern such as "000.00", "#,##0.0#" or "0".
bool FormatPattern(double value, std::string_view pattern, std::string& out) {
    const std::size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    if (integerPart.find_first_not_of("0#,") != std::string_view::npos ||
        fractionPart.find_first_not_of("0#") != std::string_view::npos) {
        return false;
    }
    // Each '0' before the point demands a digit, while '#' and ',' demand none: "000" gives 3 and
    // "#,##0" gives 1.
    int minimumIntegerDigits = 0;
    for (char c : integerPart) {
        minimumIntegerDigits += c == '0' ? 1 : 0;
    }
    const bool grouping = integerPart.find(',') != std::string_view::npos;
    const int maximumDecimals = static_cast<int>(fractionPart.size());
    // Decimals before the first '#' are kept even when zero, the later ones only when needed:
    // ".0#" has a minimum of 1 and a maximum of 2, so 1.5 gives "1.5" and 1.25 gives "1.25".
    const int minimumDecimals = static_cast<int>(
        fractionPart.find('#') == std::string_view::npos ? fractionPart.size() : fractionPart.find('#'));

    // Rounding comes first and works on the absolute value, so the steps below handle digits only
    // and the sign is put back at the end.
    std::string digits = Fixed(std::fabs(value), maximumDecimals);
    // A negative value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00", not
    // "-0.00".
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    std::string integer = digits.substr(0, digits.find('.'));
    std::string fraction = maximumDecimals > 0 ? digits.substr(digits.find('.') + 1) : "";
    while (static_cast<int>(fraction.size()) > minimumDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Without a '0' before the point a zero integer part disappears: 0.5 with "#.##" gives ".5",
    // and 0 gives an empty text.
    if (integer == "0" && minimumIntegerDigits == 0) {
        integer.clear();
    }
    while (static_cast<int>(integer.size()) < minimumIntegerDigits) {
        integer.insert(integer.begin(), '0');
    }
    if (grouping) {
        // Runs from the right so that an insertion does not shift the positions still to come:
        // "1234567" gets commas at 4 and then 1, giving "1,234,567". It follows the zero padding,
        // so padded zeros are grouped too.
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) {
            integer.insert(static_cast<std::size_t>(i), ",");
        }
    }
    out = (negative ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
    return true;
}

std::string FormatNumber(std::string_view format, const CompositeFormat::Argument& argument,
                         std::string_view itemFormat) {
    const double value = argument.number;
    if (itemFormat.empty()) {
        if (argument.kind == CompositeFormat::Argument::Kind::Int) {
            return std::to_string(static_cast<long long>(value));
        }
        char buffer[32];
        // Narrowing to float gives the shortest text that reads back as the same float, so 0.1f
        // prints as "0.1" and not with the extra digits of its double value.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value));
        return error == std::errc() ? std::string(buffer, end) : Fixed(value, 2);
    }
    const char kind = itemFormat[0];
    if (kind == 'F' || kind == 'f' || kind == 'D' || kind == 'd') {
        // The precision when no number follows the letter: two decimals for F, no padding for D.
        int precision = kind == 'F' || kind == 'f' ? 2 : 0;
        if (itemFormat.size() > 1 && !ParseInt(itemFormat.substr(1), precision)) {
            Fail(format, "\"" + std::string(itemFormat) + "\" is not a number format");
        }
        if (kind == 'F' || kind == 'f') {
            return Fixed(value, precision);
        }
        if (argument.kind != CompositeFormat::Argument::Kind::Int) {
            Fail(format, "\"" + std::string(itemFormat) + "\" is for integers only");
        }
        // Padding counts digits without the sign, so -5 with "D3" becomes "-005".
        std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
        while (static_cast<int>(digits.size()) < precision) {
            digits.insert(digits.begin(), '0');
        }
        return (value < 0 ? "-" : "") + digits;
    }
    std::string out;
    // Whatever does not start with F or D is tried as a pattern, so an unknown letter such as in
    // "X2" is refused here.
    if (!FormatPattern(value, itemFormat, out)) {
        Fail(format, "\"" + std::string(itemFormat) + "\" is not a number format");
    }
    return out;
}

} // namespace

std::string CompositeFormat::Apply(std::string_view format, std::span<const Argument> arguments) {
    std::string out;
    out.reserve(format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Fail(format, "a '}' at position " + std::to_string(i) + " closes nothing");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first '}', so a number format cannot contain a brace, not even a
        // doubled one.
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            Fail(format, "the '{' at position " + std::to_string(i) + " is never closed");
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        // Moves to the closing brace; the loop's own increment then steps past it.
        i = close;
        std::string_view itemFormat;
        // The colon is split off before the comma is looked for, because a pattern may contain
        // commas: "{0,8:#,##0}" gives the alignment 8 and the format "#,##0".
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            if (!ParseInt(item.substr(comma + 1), alignment)) {
                Fail(format, "\"" + std::string(item.substr(comma + 1)) + "\" is not an alignment");
            }
            item = item.substr(0, comma);
        }
        int index = 0;
        if (!ParseInt(item, index) || index < 0) {
            Fail(format, "\"{" + std::string(item) + "}\" does not name an argument by number");
        }
        if (static_cast<std::size_t>(index) >= arguments.size()) {
            Fail(format, "argument {" + std::to_string(index) + "} does not exist; there are " +
                             std::to_string(arguments.size()) + " (0 to " +
                             std::to_string(arguments.size() - 1) + ")");
        }
        const Argument& argument = arguments[static_cast<std::size_t>(index)];
        // A text argument ignores the number format, even a malformed one.
        std::string text = argument.kind == Argument::Kind::Text ? std::string(argument.text)
                                                                 : FormatNumber(format, argument, itemFormat);
        // The alignment is a minimum width and longer text is not cut. For "42", 5 gives three
        // spaces in front and -5 gives three behind.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string padding(width - text.size(), ' ');
            text = alignment > 0 ? padding + text : text + padding;
        }
        out += text;
    }
    return out;
}

} // namespace Quillon
