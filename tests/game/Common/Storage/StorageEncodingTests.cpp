/*
 * Pins the exact form in which each typed setter leaves its value in the prefs store, and what
 * each getter makes of a missing, wrongly typed or malformed entry. Tests either write through
 * storage and inspect the result with Stored, or plant a raw value through prefs and read it
 * through storage; both see the same store, so no save is needed in between. Bool, int and string
 * reads fall back to the default on a type mismatch, whereas longs and string lists, both kept as
 * text, raise StorageError.
 */
#include "support/TempDirectory.h"

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Common/Storage/SaveKeys.h"
#include "platform/async/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillon {
namespace {

class StorageEncodings : public ::testing::Test {
protected:
    // What the player-settings store holds under a key, as its own typed value.
    std::optional<PrefsValue> Stored(const std::string& key) const { return prefs.Find(key); }

    Testing::TempDirectory directory;
    PrefsStore prefs{directory.path()};
    PlayerSettingsStorage storage{prefs};
};

TEST_F(StorageEncodings, BoolIsStoredAsOneOrZeroAndAbsentGivesTheDefault) {
    EXPECT_TRUE(storage.GetBool("k", true));
    EXPECT_FALSE(storage.GetBool("k"));

    storage.SetBool("k", false);
    EXPECT_FALSE(storage.GetBool("k", true));
    // Comparing typed values checks the stored type too: a bool ends up as an int32 in the store.
    EXPECT_EQ(Stored("k"), PrefsValue(std::int32_t{0}));

    storage.SetBool("k", true);
    EXPECT_EQ(Stored("k"), PrefsValue(std::int32_t{1}));
    prefs.SetInt("k", 7);
    EXPECT_TRUE(storage.GetBool("k", false)) << "any integer but 0 reads as true";
}

TEST_F(StorageEncodings, PlainIntFloatAndStringGoStraightToThePlayerSettingsStore) {
    storage.SetInt("i", -3);
    storage.SetFloat("f", 2.5f);
    storage.SetString("s", "text");
    EXPECT_EQ(Stored("i"), PrefsValue(std::int32_t{-3}));
    EXPECT_EQ(Stored("f"), PrefsValue(2.5f));
    EXPECT_EQ(Stored("s"), PrefsValue(std::string("text")));
    EXPECT_EQ(storage.GetInt("i", 9), -3);
    EXPECT_EQ(storage.GetInt("absent", 9), 9);
    EXPECT_EQ(storage.GetFloat("f"), 2.5f);
    EXPECT_EQ(storage.GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(storage.GetString("s"), "text");
    EXPECT_EQ(storage.GetString("absent"), "");
    EXPECT_EQ(storage.GetString("absent", "fallback"), "fallback");
}

TEST_F(StorageEncodings, AKeyHoldingAnotherTypeReadsAsTheDefaultWithOneWarningNamingIt) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so the previous sink must be back in place before the
    // test returns.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    // Two keys are planted with the wrong type; the zone key is written normally and must cause no
    // warning.
    prefs.SetString(SaveKeys::level, "3");
    prefs.SetInt(SaveKeys::currentSkin, 2);
    storage.SetInt(SaveKeys::zone, 1);

    EXPECT_EQ(storage.GetInt(SaveKeys::level, 0), 0);
    // Three mismatched reads of the level key, two as int and one as bool, still give a single
    // warning in the list below.
    EXPECT_EQ(storage.GetInt(SaveKeys::level, 0), 0);
    EXPECT_TRUE(storage.GetBool(SaveKeys::level, true));
    EXPECT_EQ(storage.GetString(SaveKeys::currentSkin, "none"), "none");
    EXPECT_EQ(storage.GetInt(SaveKeys::zone, 0), 1);
    Log::SetSink(previous);

    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "storage: key \"qln.level\" holds a string but is read as an int; the default is "
                  "used, and the stored value is replaced when the key is next written",
                  "storage: key \"qln.currentSkin\" holds an int but is read as a string; the default "
                  "is used, and the stored value is replaced when the key is next written",
              }));
}

TEST_F(StorageEncodings, LongIsStoredAsDecimalTextWithALeadingMinus) {
    storage.SetLong("k", -42);
    EXPECT_EQ(Stored("k"), PrefsValue(std::string("-42")));
    EXPECT_EQ(storage.GetLong("k", 7), -42);
    EXPECT_EQ(storage.GetLong("absent", 7), 7);

    // The lowest value has no positive counterpart in 64 bits, so a parser that read the digits
    // first and negated afterwards would overflow.
    storage.SetLong("big", INT64_MIN);
    EXPECT_EQ(Stored("big"), PrefsValue(std::string("-9223372036854775808")));
    EXPECT_EQ(storage.GetLong("big"), INT64_MIN);
}

TEST_F(StorageEncodings, LongThatIsNotDecimalTextIsAnErrorNamingTheKey) {
    // In turn: trailing characters, no digits, a leading blank, a hex prefix, and a number beyond
    // the 64-bit range.
    for (const char* text : {"12x", "", " 5", "0x10", "99999999999999999999"}) {
        prefs.SetString("k", text);
        try {
            storage.GetLong("k");
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find("key \"k\""), std::string::npos) << error.what();
        }
    }
    prefs.SetInt("k", 5);
    EXPECT_THROW(storage.GetLong("k"), StorageError) << "an int under the key is not a long";
}

TEST_F(StorageEncodings, DateIsStoredAsTicksAndAbsentReadsAsTheZeroDate) {
    const DateTime date = DateTime::FromCivil(2024, 2, 29, 13, 45, 10).AddSeconds(0.1234567);
    storage.SetDate("d", date);
    EXPECT_EQ(storage.GetDate("d").Ticks(), date.Ticks());
    EXPECT_EQ(Stored("d"), PrefsValue(std::to_string(date.Ticks())));
    // A tick is 100 ns: 621355968000000000 ticks are 62135596800 seconds, or the 719162 days from
    // 0001-01-01 to 1970-01-01.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621355968000000000) << "the ticks of the Unix epoch";

    // GetDate is called without a default, so callers see an absent date as tick 0, just like a
    // stored zero date.
    EXPECT_EQ(storage.GetDate("absent").Ticks(), 0);
    EXPECT_EQ(storage.GetDate("absent").ToString(), "0001-01-01 00:00:00");
}

TEST_F(StorageEncodings, StringListIsCompactJsonWithEscapes) {
    struct Case {
        std::vector<std::string> list;
        std::string stored;
    };
    const Case cases[] = {
        {{"a", "b\"c"}, R"(["a","b\"c"])"},
        {{"\xC3\xA9"}, R"(["\u00e9"])"},
        {{}, "[]"},
        {{""}, R"([""])"},
        {{"back\\slash", "tab\tnew\nline"}, R"(["back\\slash","tab\tnew\nline"])"},
        {{"\b\f\r", std::string(1, '\x01'), "\x7f"}, R"(["\b\f\r","\u0001","\u007f"])"},
        {{"~ /"}, R"(["~ /"])"},
        {{"\xE2\x82\xAC", "\xF0\x9F\x98\x80"}, R"(["\u20ac","\ud83d\ude00"])"},
    };
    for (const Case& c : cases) {
        storage.SetStringList("k", c.list);
        EXPECT_EQ(Stored("k"), PrefsValue(c.stored));
        EXPECT_EQ(storage.GetStringList("k"), c.list) << c.stored;
    }
}

TEST_F(StorageEncodings, AbsentStringListIsNoListButAStoredEmptyArrayIsAnEmptyList) {
    // The optional keeps "never stored" apart from "stored as empty"; callers must check it before
    // using the list.
    EXPECT_EQ(storage.GetStringList("absent"), std::nullopt);
    prefs.SetString("empty", "[]");
    ASSERT_TRUE(storage.GetStringList("empty").has_value());
    EXPECT_TRUE(storage.GetStringList("empty")->empty());
}

TEST_F(StorageEncodings, StringListReadsAnyJsonArrayOfStrings) {
    // The reader accepts more than the writer produces: blanks, a line break, uppercase hex digits
    // and an escaped slash.
    prefs.SetString("k", " [ \"x\" ,\n\"\\u00E9\\/\" ] ");
    EXPECT_EQ(storage.GetStringList("k"), (std::vector<std::string>{"x", "\xC3\xA9/"}));
}

TEST_F(StorageEncodings, StringListThatIsNotAJsonArrayOfStringsIsAnError) {
    // Besides plain non-JSON, the cases cover a number as element, a trailing comma, a missing
    // bracket, an object, a lone high surrogate and text after the closing bracket.
    for (const char* text :
         {"", "not json", "[1]", "[\"a\",]", "[\"a\"", "{\"a\":\"b\"}", "[\"\\ud800\"]", "[\"a\"] x"}) {
        prefs.SetString("k", text);
        try {
            storage.GetStringList("k");
            ADD_FAILURE() << "no error for " << text;
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find("key \"k\""), std::string::npos) << error.what();
        }
    }
    prefs.SetInt("k", 1);
    EXPECT_THROW(storage.GetStringList("k"), StorageError);
}

TEST_F(StorageEncodings, StringListWithInvalidUtf8IsRefusedAndNothingIsStored) {
    // C3 opens a two-byte sequence that is never completed. The valid first entry is not stored
    // either, as the HasKey check below shows, so a refused list leaves no partial value.
    EXPECT_THROW(storage.SetStringList("k", {"ok", "\xC3"}), StorageError);
    EXPECT_THROW(storage.SetStringList("k", {"\xED\xA0\x80"}), StorageError) << "an encoded surrogate";
    EXPECT_FALSE(storage.HasKey("k"));
}

TEST_F(StorageEncodings, DeleteKeyLeavesAPlainValueInThePlayerSettingsStore) {
    storage.SetInt("k", 3);
    // DeleteKey forgets values set with SetObject; one written by a typed setter stays, so HasKey
    // still finds it.
    storage.DeleteKey("k");
    EXPECT_TRUE(storage.HasKey("k"));
    EXPECT_EQ(storage.GetInt("k"), 3);
}

TEST_F(StorageEncodings, ClearDeletesEveryKeyIncludingThoseWrittenDirectly) {
    // Three kinds of entry: a typed value, an object value, and one put into prefs without going
    // through storage.
    storage.SetInt(SaveKeys::level, 4);
    storage.SetObject("obj", 5);
    prefs.SetString(SaveKeys::debugCohort, "B");
    storage.Clear();
    EXPECT_FALSE(storage.HasKey(SaveKeys::level));
    EXPECT_FALSE(prefs.HasKey(SaveKeys::debugCohort));
    EXPECT_EQ(storage.GetObject<int>("obj", -1), -1);
    EXPECT_TRUE(prefs.keys().empty());
}

} // namespace
} // namespace Quillon
