/*
 * Exercises a preferences store from the outside: values are set, saved and read back through a
 * second store on the same folder, so what is checked has passed through the file. Other tests put
 * a damaged file or an obstacle in the folder first and check the exact warning or exception, and
 * what is left on disk afterwards. The fixture gives each test its own temporary folder and
 * gathers the warnings that opening a store reports. The last part sets environment variables for
 * a moment to check how the default folder is chosen.
 */
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/internal/AtomicFile.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Quillon;
using Quillon::Testing::ReadFile;
using Quillon::Testing::TempDirectory;
using Quillon::Testing::WriteFile;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so neither files nor warnings carry over from
// one test to the next. Within a test they do: every store opened there shares them.
class PrefsStoreTest : public ::testing::Test {
protected:
    // The callback holds a pointer to the fixture, so a store must not outlive it. Stores local to
    // a test body are gone before the fixture is destroyed.
    PrefsStore Open() {
        return PrefsStore(dir.path(), [this](const std::string& warning) { warnings.push_back(warning); });
    }

    TempDirectory dir;
    std::vector<std::string> warnings;
};

} // namespace

TEST_F(PrefsStoreTest, ValuesOfEveryTypeSurviveASaveAndReopen) {
    // The float next above 0.1f. Text rounded to seven digits would read back as 0.1f itself, so
    // this value shows whether enough digits are written.
    const float awkwardFloat = std::nextafter(0.1f, 1.0f);
    const std::string awkwardString = "quote \" backslash \\ tab \t newline \n é 漢 \xF0\x9F\x98\x80";
    {
        PrefsStore store = Open();
        // The smallest int is written as a difference because 2147483648 does not fit an int, so
        // the literal would have a wider type before the minus applied.
        store.SetInt("qln.level", -2147483647 - 1);
        store.SetInt("qln.zone", 2147483647);
        store.SetFloat("qln.volume", awkwardFloat);
        store.SetFloat("qln.tiny", std::numeric_limits<float>::denorm_min());
        store.SetString("qln.currentSkin", awkwardString);
        store.SetString("", "empty key");
        store.Save();
    }
    // The first store is already gone when this one opens, so the values below can only come from
    // the file.
    PrefsStore store = Open();

    EXPECT_EQ(store.GetInt("qln.level"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("qln.zone"), 2147483647);
    EXPECT_EQ(store.GetFloat("qln.volume"), awkwardFloat);
    EXPECT_EQ(store.GetFloat("qln.tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetString("qln.currentSkin"), awkwardString);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_TRUE(warnings.empty());
}

// The fixed seed makes the sequence the same on every run, so a failing sample can be found again
// by its index.
TEST_F(PrefsStoreTest, EveryFloatBitPatternSampledComesBackExactly) {
    std::mt19937 random(7);
    std::vector<float> samples;
    for (int i = 0; i < 2000; ++i) {
        // The generator's result type may be wider than 32 bits, and bit_cast needs both sizes
        // equal, hence the cast. About one pattern in 256 is an infinity or NaN and is dropped;
        // the next test covers those.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) {
            samples.push_back(value);
        }
    }
    {
        PrefsStore store = Open();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            store.SetFloat("f" + std::to_string(i), samples[i]);
        }
        store.Save();
    }
    PrefsStore store = Open();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Comparing bits and not values also tells -0.0f from 0.0f, which compare equal as floats.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(samples[i]))
            << "sample " << i << " = " << samples[i];
    }
}

// JSON has no number for NaN or the infinities. A store that wrote them carelessly would produce a
// file it then rejects as corrupt, so the test also requires that reopening gives no warning.
TEST_F(PrefsStoreTest, FloatsThatAreNotFiniteDoNotSpoilTheFile) {
    {
        PrefsStore store = Open();
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        store.SetFloat("-inf", -std::numeric_limits<float>::infinity());
        store.Save();
    }
    PrefsStore store = Open();

    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
}

// A getter gives the stored value only when the type matches exactly; nothing is converted. The
// string "12" is not read as the int 12, and the int 5 is not widened to a float, so both calls
// return the default they were given.
TEST_F(PrefsStoreTest, AbsentKeysAndKeysOfAnotherTypeGiveTheDefault) {
    PrefsStore store = Open();
    store.SetInt("anInt", 5);
    store.SetFloat("aFloat", 1.5f);
    store.SetString("aString", "12");

    EXPECT_EQ(store.GetInt("absent", 3), 3);
    EXPECT_EQ(store.GetInt("aFloat", 3), 3);
    EXPECT_EQ(store.GetInt("aString", 3), 3);
    EXPECT_EQ(store.GetFloat("anInt", 2.5f), 2.5f);
    EXPECT_EQ(store.GetFloat("aString", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("anInt", "none"), "none");
    EXPECT_EQ(store.GetString("aFloat", "none"), "none");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
}

// One key holds one value of one type. The second set drops the int, so GetInt falls back to its
// default of -1 and does not find the earlier 1.
TEST_F(PrefsStoreTest, SettingAKeyWithAnotherTypeReplacesItsType) {
    PrefsStore store = Open();
    store.SetInt("qln.haptic", 1);
    store.SetString("qln.haptic", "off");

    EXPECT_EQ(store.GetInt("qln.haptic", -1), -1);
    EXPECT_EQ(store.GetString("qln.haptic"), "off");
    EXPECT_EQ(store.Find("qln.haptic"), std::optional<PrefsValue>(std::string("off")));
}

TEST_F(PrefsStoreTest, DeletionsAreKeptAcrossASave) {
    {
        PrefsStore store = Open();
        store.SetInt("qln.level", 4);
        store.SetInt("qln.zone", 1);
        store.SetString("qln.debugCohort", "b");
        store.Save();
        // Saved once already, "qln.zone" is in the file by now, so the second save has to take it
        // out again. Deleting a key that was never set must pass without an error.
        store.DeleteKey("qln.zone");
        store.DeleteKey("never.set");
        EXPECT_FALSE(store.HasKey("qln.zone"));
        store.Save();
    }
    {
        PrefsStore store = Open();
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"qln.debugCohort", "qln.level"}));
        // The file still holds two entries here. The save after DeleteAll has to replace them,
        // since an empty store that skipped writing would bring them back on the next open.
        store.DeleteAll();
        EXPECT_TRUE(store.keys().empty());
        store.Save();
    }
    EXPECT_TRUE(Open().keys().empty());
}

TEST_F(PrefsStoreTest, KeysAreSortedAndFindTellsEachType) {
    PrefsStore store = Open();
    store.SetString("b", "text");
    store.SetFloat("c", 0.5f);
    store.SetInt("a", 1);

    // The keys were set in the order b, c, a, so this order comes from the store and not from the
    // calls.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TypeOf(*store.Find("a")), PrefsType::Int);
    EXPECT_EQ(TypeOf(*store.Find("b")), PrefsType::String);
    EXPECT_EQ(TypeOf(*store.Find("c")), PrefsType::Float);
    EXPECT_STREQ(PrefsTypeName(TypeOf(*store.Find("c"))), "float");
    EXPECT_EQ(store.Find("d"), std::nullopt);
}

// Pins the whole text, indentation and final newline included. The entries come out sorted by key
// although "qln.level" is set first.
TEST_F(PrefsStoreTest, TheFileRecordsTheTypeOfEachValue) {
    PrefsStore store = Open();
    store.SetInt("qln.level", 3);
    store.SetFloat("qln.volume", 0.5f);
    store.SetString("qln.currentSkin", "Gold");
    store.Save();

    EXPECT_EQ(ReadFile(store.filePath()), R"({
  "version": 1,
  "entries": {
    "qln.currentSkin": {
      "type": "string",
      "value": "Gold"
    },
    "qln.level": {
      "type": "int",
      "value": 3
    },
    "qln.volume": {
      "type": "float",
      "value": 0.5
    }
  }
}
)");
}

TEST_F(PrefsStoreTest, AMissingFileIsAnEmptyStoreAndNothingIsWrittenUntilSomethingChanges) {
    // Neither folder of this path exists, so the store cannot be opened with Open(), which uses
    // the fixture's folder itself.
    PrefsStore store(dir.path() / "not" / "yet", [this](const std::string& w) { warnings.push_back(w); });
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.loadWarning());

    // With no change to keep, Save leaves the disk alone: no file appears. The same call after
    // SetInt makes the missing folders and the file, then clears the unsaved flag.
    store.Save();
    EXPECT_FALSE(std::filesystem::exists(store.filePath()));

    store.SetInt("qln.level", 1);
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.Save();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(std::filesystem::exists(store.filePath())) << "the directory is made on the first save";
    EXPECT_TRUE(warnings.empty());
}

// Each case is a complete file and the reason the warning must give for it. Whatever the fault,
// the outcome is the same: the file is renamed with its bytes intact, one warning is given, and
// opening succeeds with no entries.
TEST_F(PrefsStoreTest, ACorruptFileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // Long enough to overflow the call stack if parsing, quoting or destroying the value took one
    // nested call per level.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string longText(100'000, 'x');
    // Syntax errors are placed one past the last character read: the text cut short has 51
    // characters and fails at column 52. Quoted excerpts stop after 40 characters, and a string
    // value's opening quote counts as one of them, which leaves 39 of the x's.
    const std::vector<Case> cases = {
        // The JSON library words its own messages; only where it found the fault is checked.
        {"empty (a torn write)", "", "not valid JSON: parse error at line 1, column 1:"},
        {"cut short", R"({"version": 1, "entries": {"a": {"type": "int", "va)",
         "not valid JSON: parse error at line 1, column 52:"},
        {"not an object", "[1, 2]", "the top level is not an object: [1,2]"},
        {"no version", R"({"entries": {}})", "no \"version\""},
        {"a newer format", R"({"version": 2, "entries": {}})", "unsupported \"version\" 2"},
        {"no entries", R"({"version": 1})", "no \"entries\" object"},
        {"an entry that is not an object", R"({"version": 1, "entries": {"a": 5}})",
         "entry \"a\": not an object: 5"},
        {"no type", R"({"version": 1, "entries": {"a": {"value": 5}}})", "entry \"a\": no \"type\" string"},
        {"no value", R"({"version": 1, "entries": {"a": {"type": "int"}}})", "entry \"a\": no \"value\""},
        {"an unknown type", R"({"version": 1, "entries": {"a": {"type": "bool", "value": true}}})",
         "entry \"a\": unknown type \"bool\""},
        {"an int that is text",
         R"({"version": 1, "entries": {"qln.level": {"type": "int", "value": "ten"}}})",
         "entry \"qln.level\": value \"ten\" is not an integer"},
        {"an int with a fraction", R"({"version": 1, "entries": {"a": {"type": "int", "value": 1.5}}})",
         "entry \"a\": value 1.5 is not an integer"},
        {"an int beyond 32 bits", R"({"version": 1, "entries": {"a": {"type": "int", "value": 2147483648}}})",
         "entry \"a\": value 2147483648 does not fit a 32-bit integer"},
        {"a float that is text", R"({"version": 1, "entries": {"a": {"type": "float", "value": "x"}}})",
         "entry \"a\": value \"x\" is not a number"},
        {"a float beyond float range",
         R"({"version": 1, "entries": {"a": {"type": "float", "value": 1e300}}})",
         "entry \"a\": value 1e+300 does not fit a float"},
        {"a string that is a number", R"({"version": 1, "entries": {"a": {"type": "string", "value": 5}}})",
         "entry \"a\": value 5 is not a string"},
        // What the JSON library throws besides syntax errors, and values that are costly to quote.
        {"a number beyond a double", R"({"version": 1, "entries": {"a": {"type": "float", "value": 1e400}}})",
         "not valid JSON: number overflow parsing '1e400'"},
        {"nested 100,000 levels deep", deep, "the top level is not an object: [[...]]"},
        {"a value nested 100,000 levels deep",
         R"({"version": 1, "entries": {"a": {"type": "int", "value": )" + deep + "}}}",
         "entry \"a\": value [[...]] is not an integer"},
        {"an unclosed nesting 100,000 levels deep", std::string(100'000, '['),
         "not valid JSON: parse error at line 1, column 100001:"},
        {"a long string left open",
         R"({"version": 1, "entries": {"a": {"type": "int", "value": ")" + longText,
         "not valid JSON: parse error at line 1, column 100059:"},
        {"a long key and value",
         R"({"version": 1, "entries": {")" + longText + R"(": {"type": "int", "value": ")" + longText +
             R"("}}})",
         "entry \"" + std::string(40, 'x') + "...\": value \"" + std::string(39, 'x') +
             "... is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        // Clears the aside file of the case before as well. Without this the second case would be
        // moved to "prefs.json.corrupt-2" and the expected name would be wrong.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        const auto file = dir.path() / "prefs.json";
        WriteFile(file, c.text);

        PrefsStore store = Open();

        const auto aside = dir.path() / "prefs.json.corrupt-1";
        ASSERT_EQ(warnings.size(), 1u);
        const std::string head = "prefs: \"" + file.string() + "\" is corrupt (" + c.reason;
        const std::string tail = "); moved it to \"" + aside.string() + "\"; starting from defaults";
        // A reason that ends in a colon is followed by the library's own words, so only the text
        // on both sides of them is compared. Every other reason must match in full.
        if (c.reason.ends_with(":")) {
            EXPECT_TRUE(warnings[0].starts_with(head) && warnings[0].ends_with(tail)) << warnings[0];
        } else {
            EXPECT_EQ(warnings[0], head + tail);
        }
        // A warning quotes a short excerpt of the file, never the file.
        EXPECT_LE(warnings[0].size(), head.size() - c.reason.size() + tail.size() + 240) << warnings[0];
        // The same text stays available from the store, for a caller that passed no callback or
        // looks later.
        EXPECT_EQ(store.loadWarning(), warnings[0]);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(ReadFile(aside), c.text) << "the corrupt file is kept as it was";
    }
}

// The first open moves "prefs.json" away, which frees the name for the second write. The number
// then goes up to 2, so the earlier aside file is not overwritten.
TEST_F(PrefsStoreTest, EachCorruptFileGetsItsOwnAsideName) {
    const auto file = dir.path() / "prefs.json";
    WriteFile(file, "first");
    Open();
    WriteFile(file, "second");
    Open();

    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt-2"), "second");
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PrefsStoreTest, AnUnwritableDirectoryFailsTheSaveClearlyAndKeepsTheValues) {
    // A regular file stands where a parent folder is needed, so making the folder fails for root
    // too, which a test based on permissions would not achieve.
    const auto blocker = dir.path() / "blocker";
    WriteFile(blocker, "a file where the data directory should be");
    const auto dataDir = blocker / "quillon";
    PrefsStore store(dataDir, [this](const std::string& w) { warnings.push_back(w); });
    store.SetInt("qln.level", 9);

    try {
        store.Save();
        FAIL() << "expected a PrefsError";
    } catch (const PrefsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "prefs: cannot create directory \"" + dataDir.string() + "\": Not a directory");
    }
    // A failed save loses nothing: the value and the unsaved flag both stay. The flag matters
    // because a save without changes writes nothing, so the retry below would do nothing if it had
    // been cleared.
    EXPECT_EQ(store.GetInt("qln.level"), 9);
    EXPECT_TRUE(store.hasUnsavedChanges());

    std::filesystem::remove(blocker);
    store.Save();
    EXPECT_EQ(PrefsStore(dataDir).GetInt("qln.level"), 9);
}

TEST_F(PrefsStoreTest, AFailedWriteNamesTheTempFileAndLeavesTheOldFile) {
    PrefsStore store = Open();
    store.SetInt("qln.level", 1);
    store.Save();
    // Directories in the way of every temp name the write may try make the write itself fail.
    std::filesystem::path lastTemp;
    // Takes the names for attempts 0 to 99 under this process id. The error must name the last of
    // them, so this count has to match the number of names the write tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        lastTemp = TempFileName(store.filePath(), ::getpid(), attempt);
        std::filesystem::create_directory(lastTemp);
    }
    store.SetInt("qln.level", 2);

    try {
        store.Save();
        FAIL() << "expected a PrefsError";
    } catch (const PrefsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "prefs: cannot create \"" + lastTemp.string() + "\": File exists");
    }
    // A new store reads the file and still finds 1: the value 2 never got past the temp file
    // stage.
    EXPECT_EQ(Open().GetInt("qln.level"), 1);
}

TEST_F(PrefsStoreTest, TextThatIsNotUtf8IsRefusedWhenSet) {
    PrefsStore store = Open();
    // A lone 0xE9 is é in Latin-1, but in UTF-8 it begins a sequence of three bytes that never
    // follows. Keys are held to the same rule as values, as the next line shows.
    EXPECT_THROW(store.SetString("qln.name", "caf\xE9"), PrefsError);
    EXPECT_THROW(store.SetInt("bad\xFFkey", 1), PrefsError);
    EXPECT_THROW(store.SetString("qln.name", "\xED\xA0\x80"), PrefsError) << "a UTF-16 surrogate";
    EXPECT_THROW(store.SetString("qln.name", "\xC0\xAF"), PrefsError) << "an overlong form";
    // A refused set leaves no trace, neither an entry nor the unsaved flag.
    EXPECT_FALSE(store.HasKey("qln.name"));
    EXPECT_FALSE(store.hasUnsavedChanges());
}

namespace {

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    // A null value clears the variable, which differs from setting it to an empty string. The old
    // value is copied before the change, because the pointer from getenv may not survive setenv.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is cleared again and not left
    // as an empty string.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // below do.
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

// An unset, empty or relative XDG_DATA_HOME counts as absent, and ".local/share" under HOME is
// used instead. An absolute one is used as it is, with "quillon" added.
TEST(PrefsDefaultDirectory, FollowsXdgDataHomeAndFallsBackToHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    for (const auto& [dataHome, home, expected] :
         {Case{"/data", "/home/p", "/data/quillon"}, Case{nullptr, "/home/p", "/home/p/.local/share/quillon"},
          Case{"", "/home/p", "/home/p/.local/share/quillon"},
          Case{"relative/dir", "/home/p", "/home/p/.local/share/quillon"}}) {
        // Both variables are restored at the end of each pass, so no case sees the values of
        // another.
        ScopedEnv xdg("XDG_DATA_HOME", dataHome);
        ScopedEnv homeEnv("HOME", home);
        EXPECT_EQ(PrefsStore::defaultDirectory(), expected)
            << "XDG_DATA_HOME=" << (dataHome ? dataHome : "(unset)");
    }
}
