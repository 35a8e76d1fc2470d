/*
 * Checks that Serialize writes byte for byte what the JSON library would write for the same
 * entries, and that Parse turns such text back into equal entries. A helper builds the expected
 * text through the library, so the comparison needs no stored sample. A second test gives Parse
 * text laid out by hand, to show that neither member order nor whitespace matters to it.
 */
#include "platform/prefs/internal/PrefsFormat.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Quillon;
using namespace Quillon::PrefsFormat;

namespace {

// The file as the JSON library writes it, which is how stores were written before the format
// was written out directly: both must give the same bytes, so that files stay compatible.
std::string AsTheJsonLibraryWritesIt(const PrefsEntries& entries) {
    // An ordered object keeps members as they are inserted, so "type" precedes "value" and
    // "version" precedes "entries"; the plain json type would sort them. Starting from object()
    // makes an empty store give {} and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        nlohmann::ordered_json entry;
        entry["type"] = PrefsTypeName(TypeOf(value));
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry["value"] = *number;
        } else if (const auto* real = std::get_if<float>(&value)) {
            // The library writes numbers that are not finite as null, so they become strings here.
            // Finite floats are widened first: 1.0f / 3.0f is written as 0.3333333432674408.
            entry["value"] = std::isnan(*real) ? nlohmann::ordered_json("NaN")
                             : std::isinf(*real)
                                 ? nlohmann::ordered_json(*real > 0 ? "Infinity" : "-Infinity")
                                 : nlohmann::ordered_json(static_cast<double>(*real));
        } else {
            entry["value"] = std::get<std::string>(value);
        }
        list[key] = std::move(entry);
    }
    nlohmann::ordered_json root;
    root["version"] = 1;
    root["entries"] = std::move(list);
    return root.dump(2) + "\n";
}

} // namespace

TEST(PrefsFormat, TheFileIsTheTextTheJsonLibraryWritesAndReadsBack) {
    // The NUL is appended on its own because a string built from a literal ends at the literal's
    // first NUL.
    const PrefsEntries cases[] = {
        {},
        {{"qln.level", std::int32_t{3}}},
        {
            {"", std::string("empty key")},
            {"a\"quote\\backslash", std::string("tab\t newline\n bell\x07 nul") + '\0' + "after"},
            {"qln.unlockedSkin\xC3\xA9t\xC3\xA9", std::string("\xE6\xBC\xA2 \xF0\x9F\x98\x80 \x7F")},
            {"int.min", std::numeric_limits<std::int32_t>::min()},
            {"int.max", std::numeric_limits<std::int32_t>::max()},
            {"float.tiny", std::numeric_limits<float>::denorm_min()},
            {"float.max", std::numeric_limits<float>::max()},
            {"float.third", 1.0f / 3.0f},
            {"float.negzero", -0.0f},
            {"float.whole", 1e10f},
            {"float.nan", std::numeric_limits<float>::quiet_NaN()},
            {"float.inf", -std::numeric_limits<float>::infinity()},
        },
    };
    for (const PrefsEntries& entries : cases) {
        SCOPED_TRACE(std::to_string(entries.size()) + " entries");
        const std::string text = Serialize(entries);
        EXPECT_EQ(text, AsTheJsonLibraryWritesIt(entries));

        PrefsEntries read;
        ASSERT_EQ(Parse(text, read), std::nullopt);
        ASSERT_EQ(read.size(), entries.size());
        for (const auto& [key, value] : entries) {
            ASSERT_TRUE(read.contains(key)) << key;
            EXPECT_EQ(read.at(key).index(), value.index()) << key;
            // NaN differs from itself, so it needs its own check. -0.0f equals 0.0f in the other
            // branch; its sign is held only by the text comparison above.
            if (const auto* real = std::get_if<float>(&value); real && std::isnan(*real)) {
                EXPECT_TRUE(std::isnan(std::get<float>(read.at(key)))) << key;
            } else {
                EXPECT_EQ(read.at(key), value) << key;
            }
        }
    }
}

TEST(PrefsFormat, AFileLaidOutOtherwiseLoadsTheSame) {
    // Members in another order, on one line, entries unsorted: any JSON of the same shape.
    PrefsEntries read;
    ASSERT_EQ(
        Parse(R"({"entries":{"b":{"value":"x","type":"string"},"a":{"value":2,"type":"int"}},"version":1})",
              read),
        std::nullopt);
    EXPECT_EQ(read, (PrefsEntries{{"a", std::int32_t{2}}, {"b", std::string("x")}}));
}
