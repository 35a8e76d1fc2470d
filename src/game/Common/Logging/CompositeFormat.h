#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Quillon {

// Composite formatting as the logger's line formats are written: "{index[,alignment][:format]}",
// "{{" and "}}" for braces. Number formats: F<n> (fixed), D<n> (padded integer), or a pattern of 0
// and # digits with an optional point ("000.00": at least three integer digits, two decimals,
// rounded). Malformed formats throw std::invalid_argument saying what is wrong.
class CompositeFormat {
public:
    struct Argument {
        enum class Kind { Float, Int, Text };
        Kind kind;
        double number = 0;
        std::string_view text;

        static Argument Float(double value) { return {Kind::Float, value, {}}; }
        static Argument Int(long long value) { return {Kind::Int, static_cast<double>(value), {}}; }
        static Argument Text(std::string_view value) { return {Kind::Text, 0, value}; }
    };

    static std::string Apply(std::string_view format, std::span<const Argument> arguments);
};

} // namespace Quillon
