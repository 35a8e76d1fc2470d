/*
 * Turns C++ parameter types into console argument handling at compile time. ArgTraits picks by
 * type how a word becomes a value: Parse returns a message on failure and nullopt on success, and
 * the optional version passes the work to the wrapped type. MethodTraits and CallableTraits take a
 * member function, function object or function pointer apart into a return type and an argument
 * tuple, and the templates between them hold, check and classify such types. ReturnText goes the
 * other way, from a result to text. An enum must be registered before its Parse or Suggestions
 * runs, since both dereference what Find returns.
 */
#pragma once

#include "platform/console/ConsoleEnumRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quillon::ConsoleDetail {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// An empty result means the word is no bool, which the bool parser turns into its "is not true or
// false" message.
std::optional<bool> ParseBool(std::string_view text);
// The fragment after `argument N "text"` when an enum name is not known.
std::string UnknownEnumName(const ConsoleEnumRegistry::Names& names);

// Depends on T so that a static_assert using it fires when the template is instantiated for an
// unsupported type, not as soon as the header is read.
template <class T>
inline constexpr bool kAlwaysFalse = false;

// How the console reads one parameter type from a word: its name in help, its parser (which
// returns the fault, or nothing when `out` was set) and its default suggestions.
template <class T>
struct ArgTraits {
    static_assert(kAlwaysFalse<T>, "console commands take int, float, bool, std::string, a registered enum, "
                                   "or std::optional of one of these");
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct ArgTraits<T> {
    static std::string TypeName(const ConsoleEnumRegistry&) { return "int"; }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry&, T& out) {
        std::string_view digits = text;
        // from_chars does not accept a leading plus, so it is dropped here; a lone "+" is kept and
        // fails as not an integer.
        if (digits.size() > 1 && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        // This can write `out` even when the word is then refused: "12x" stores 12 and stops at
        // the x. Callers must go by the returned message, not by `out`.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        bool whole = !digits.empty() && end == digits.data() + digits.size();
        // For an unsigned type from_chars reports a minus sign as invalid input, not as a range
        // error. This test finds a minus followed by digits alone, so "-5" for a std::uint8_t
        // gives "is out of range (0 to 255)" while "-x" is still not an integer.
        bool negativeForUnsigned =
            std::is_unsigned_v<T> && digits.size() > 1 && digits.front() == '-' &&
            std::all_of(digits.begin() + 1, digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The range is tested before `whole`, so a number too large for T gets the message with
        // the limits even if other characters follow it.
        if (error == std::errc::result_out_of_range || negativeForUnsigned) {
            return "is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max()) + ")";
        }
        if (error != std::errc() || !whole) {
            return std::string("is not an integer");
        }
        return std::nullopt;
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry&) { return {}; }
};

template <class T>
requires std::is_floating_point_v<T>
struct ArgTraits<T> {
    static std::string TypeName(const ConsoleEnumRegistry&) { return "float"; }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry&, T& out) {
        std::string_view digits = text;
        if (digits.size() > 1 && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        // from_chars also reads words such as "inf" and "nan" successfully, so isfinite is needed
        // to refuse them. A value too large for T, such as 1e999, arrives as an error and gets the
        // same message.
        if (error != std::errc() || digits.empty() || end != digits.data() + digits.size() ||
            !std::isfinite(out)) {
            return std::string("is not a number");
        }
        return std::nullopt;
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry&) { return {}; }
};

template <>
struct ArgTraits<bool> {
    static std::string TypeName(const ConsoleEnumRegistry&) { return "bool"; }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry&, bool& out) {
        auto value = ParseBool(text);
        if (!value) {
            return std::string("is not true or false");
        }
        out = *value;
        return std::nullopt;
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry&) { return {"true", "false"}; }
};

template <>
struct ArgTraits<std::string> {
    static std::string TypeName(const ConsoleEnumRegistry&) { return "string"; }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry&,
                                            std::string& out) {
        out = std::string(text);
        return std::nullopt;
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry&) { return {}; }
};

template <class E>
requires std::is_enum_v<E>
struct ArgTraits<E> {
    static std::string TypeName(const ConsoleEnumRegistry& enums) {
        // Falls back to the type's own name, so help can be written for an enum that has no
        // registered names.
        const auto* names = enums.Find(typeid(E));
        return names ? names->typeName : ConsoleTypeName(typeid(E));
    }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry& enums, E& out) {
        const auto& names = *enums.Find(typeid(E)); // checked when the command was registered
        // An exact match is looked for through the whole list before case is ignored. With both
        // "Red" and "RED" registered, each stays reachable by its own spelling; "red" takes
        // whichever was registered first.
        for (const auto& [name, value] : names.values) {
            if (name == text) {
                out = static_cast<E>(value);
                return std::nullopt;
            }
        }
        for (const auto& [name, value] : names.values) {
            if (EqualsIgnoringCase(name, text)) {
                out = static_cast<E>(value);
                return std::nullopt;
            }
        }
        return UnknownEnumName(names);
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry& enums) {
        std::vector<std::string> result;
        // Keeps the order of registration, and needs the enum to be registered because the result
        // of Find is used unchecked.
        for (const auto& entry : enums.Find(typeid(E))->values) {
            result.push_back(entry.first);
        }
        return result;
    }
};

// A trailing std::optional parameter may be left out.
template <class T>
struct ArgTraits<std::optional<T>> {
    static std::string TypeName(const ConsoleEnumRegistry& enums) { return ArgTraits<T>::TypeName(enums); }
    static std::optional<std::string> Parse(std::string_view text, const ConsoleEnumRegistry& enums,
                                            std::optional<T>& out) {
        // Parsing into a local leaves `out` as it was when the word is refused, even where the
        // inner parser has already written a partial value.
        T value{};
        auto problem = ArgTraits<T>::Parse(text, enums, value);
        if (!problem) {
            out = std::move(value);
        }
        return problem;
    }
    static std::vector<std::string> Suggestions(const ConsoleEnumRegistry& enums) {
        return ArgTraits<T>::Suggestions(enums);
    }
};

// What a parameter is held as while the command runs: a string_view parameter reads a string.
template <class P>
using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, std::string_view>, std::string,
                                  std::remove_cvref_t<P>>;

// Matches a plain std::optional; a const or reference-qualified one counts as not optional, so
// strip qualifiers first, as Stored does.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class... T>
constexpr bool OptionalsTrail() {
    // The fold runs left to right and updates `trailing` before `seenOptional`, so a parameter is
    // judged by those before it. For int, optional<int>, string the third finds seenOptional true
    // and is not optional, which gives false; int, optional<int> gives true, and so does an empty
    // list.
    bool seenOptional = false;
    bool trailing = true;
    ((trailing = trailing && (!seenOptional || IsOptional<T>::value),
      seenOptional = seenOptional || IsOptional<T>::value),
     ...);
    return trailing;
}

template <class T>
constexpr bool NeedsEnumNames() {
    // Looks through optional, since optional<E> needs the names of E just as a plain E does.
    if constexpr (IsOptional<T>::value) {
        return NeedsEnumNames<typename T::value_type>();
    } else {
        return std::is_enum_v<T>;
    }
}

template <class T>
std::type_index EnumTypeOf() {
    // Unwraps the optional as NeedsEnumNames does, so the result is the key under which the
    // registry stores the enum itself.
    if constexpr (IsOptional<T>::value) {
        return EnumTypeOf<typename T::value_type>();
    } else {
        return typeid(T);
    }
}

// A command's return value as output text.
template <class R>
std::string ReturnText(const R& value, const ConsoleEnumRegistry& enums) {
    // The order of the branches matters: text is taken first, and bool must come before the
    // arithmetic branch because it is an arithmetic type too and would otherwise reach to_chars.
    if constexpr (std::is_convertible_v<const R&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<R, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<R>) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end);
    } else if constexpr (std::is_enum_v<R>) {
        if (const auto* names = enums.Find(typeid(R))) {
            // When several names share one number the first registered is printed. A value without
            // a name, or an enum that is not registered, falls through to its number.
            for (const auto& [name, number] : names->values) {
                if (number == static_cast<std::int64_t>(value)) {
                    return name;
                }
            }
        }
        return std::to_string(static_cast<std::int64_t>(value));
    } else {
        static_assert(kAlwaysFalse<R>, "console commands return void, text, a number, bool or an enum");
    }
}

// Const and noexcept are part of a member function's type, so each combination needs its own
// specialization; they all inherit from the plain one, which holds the aliases.
template <class M>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Return = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};

// Lambdas and other function objects are read through their call operator. It must be a single,
// non-template one, or its address cannot be taken here.
template <class F>
struct CallableTraits : MethodTraits<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Return = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};

} // namespace Quillon::ConsoleDetail
