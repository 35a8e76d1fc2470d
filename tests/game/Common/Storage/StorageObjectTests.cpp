/*
 * Checks the storage of whole objects. SetObject holds a value in memory, Save writes it as an
 * envelope of registered type name and JSON and lists the object keys under ObjectsKey, and Load
 * turns envelopes back into values through the type registry. Envelopes that cannot be turned back
 * stay as raw text and count as unread. Other tests cover conversion between held and requested
 * types, the Saving and Loaded events, and the registry's rule of one name per type.
 */
#include "support/TempDirectory.h"

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Common/Storage/StorageJson.h"
#include "game/Common/Storage/StorageTypeRegistry.h"
#include "platform/async/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {
namespace {

struct TestPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TestPoint&) const = default;
};

// Has to stay out of the registry, since a test below relies on it having no writer; the one
// attempt to register it is made under a taken name and refused.
struct UnregisteredValue {
    int value = 0;
};

// The name given here becomes the "type" field of every TestPoint envelope, so the expected texts
// below depend on it. The fixture calls this before each test, which works because repeating the
// same registration is accepted.
void RegisterTestPoint() {
    StorageTypeRegistry::Instance().Register<TestPoint>(
        "Tests.TestPoint",
        [](const TestPoint& p) {
            return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
        },
        [](const std::string& json) {
            TestPoint p;
            // sscanf returns the number of fields it converted: {"x":5,"y":6} gives 2, "garbage"
            // gives 0. The exception is what makes Load report the envelope as unread.
            if (std::sscanf(json.c_str(), "{\"x\":%d,\"y\":%d}", &p.x, &p.y) != 2) {
                throw StorageError("not a point: " + json);
            }
            return p;
        });
}

// Collects the log lines of one test.
class LogCapture {
public:
    LogCapture() {
        // The lambda captures this, so the object must stay where it is until its destructor puts
        // the previous sink back.
        _previous = Log::SetSink([this](LogLevel level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(_previous); }

    bool Contains(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

// Builds the expected text of an envelope. The inner JSON goes in as a plain string, so its quotes
// come out escaped.
std::string Envelope(const std::string& type, const std::string& json) {
    return StorageJson::EncodeStringObject({{"type", type}, {"json", json}});
}

class StorageObjects : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestPoint(); }

    // The marker tells a missing key apart from one that holds an empty string.
    std::string StoredString(const std::string& key) const { return prefs->GetString(key, "<absent>"); }

    Testing::TempDirectory directory;
    // Held by pointer so that a test can replace both and act as a new process. The storage refers
    // to the prefs and is therefore declared after them and destroyed first.
    std::unique_ptr<PrefsStore> prefs = std::make_unique<PrefsStore>(directory.path());
    std::unique_ptr<PlayerSettingsStorage> storage = std::make_unique<PlayerSettingsStorage>(*prefs);
};

TEST_F(StorageObjects, SaveWritesTheObjectKeysAndOneEnvelopePerKey) {
    storage->SetObject("first", TestPoint{1, 2});
    storage->SetObject("second", TestPoint{-3, 4});
    storage->Save();

    EXPECT_EQ(StoredString(StorageBase::ObjectsKey), R"(["first","second"])");
    // Spelled out by hand instead of through Envelope, so field order and escaping are pinned
    // without relying on the encoder under test.
    EXPECT_EQ(StoredString("first"), R"({"type":"Tests.TestPoint","json":"{\"x\":1,\"y\":2}"})");
    EXPECT_EQ(StoredString("second"), Envelope("Tests.TestPoint", R"({"x":-3,"y":4})"));
    EXPECT_FALSE(prefs->hasUnsavedChanges()) << "the write-out flushes the file";
}

TEST_F(StorageObjects, ObjectValuesLiveForOneRunOnly) {
    storage->SetObject("first", TestPoint{1, 2});
    storage->Save();
    EXPECT_EQ(storage->GetObject<TestPoint>("first"), (TestPoint{1, 2}));

    // A new process: a new store over the same file.
    storage.reset();
    // Replacing the prefs destroys the old store, which is why the storage referring to it was
    // dropped first.
    prefs = std::make_unique<PrefsStore>(directory.path());
    storage = std::make_unique<PlayerSettingsStorage>(*prefs);
    // The new store holds no object value yet, so the fallback comes back even though HasKey finds
    // the envelope in the file.
    EXPECT_EQ(storage->GetObject<TestPoint>("first", TestPoint{9, 9}), (TestPoint{9, 9}));
    EXPECT_TRUE(storage->HasKey("first")) << "the envelope stays in the file";
}

TEST_F(StorageObjects, AStoredEnvelopeIsReadBackThroughTheRegistryOnLoad) {
    // The envelope is set as an ordinary string and no Save follows, so Load has to decode strings
    // that are already held.
    storage->SetObject("p", Envelope("Tests.TestPoint", R"({"x":5,"y":6})"));
    storage->SetObject("plain", std::string("just text"));
    storage->Load(false);
    EXPECT_EQ(storage->GetObject<TestPoint>("p"), (TestPoint{5, 6}));
    EXPECT_EQ(storage->GetObject<std::string>("plain"), "just text") << "a string that is no envelope stays";
    EXPECT_TRUE(storage->UnreadObjectKeys().empty());
}

TEST_F(StorageObjects, AnEnvelopeOfAnUnknownTypeIsReportedAndKeptUnread) {
    LogCapture log;
    const std::string envelope = Envelope("Some.Assembly.EvilType", R"({"cmd":"rm -rf"})");
    storage->SetObject("odd", envelope);
    storage->Load(false);

    EXPECT_EQ(storage->UnreadObjectKeys(), std::vector<std::string>{"odd"});
    EXPECT_TRUE(log.Contains("\"Some.Assembly.EvilType\", which is not a registered storage type"));
    // The error keeps a caller from mistaking an unread object for an absent one, which would read
    // as a default.
    try {
        storage->GetObject<TestPoint>("odd");
        ADD_FAILURE() << "reading an unread object must fail";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find("key \"odd\""), std::string::npos) << error.what();
    }

    storage->Save();
    EXPECT_EQ(StoredString("odd"), envelope) << "the raw envelope is written back unchanged";
}

TEST_F(StorageObjects, AnEnvelopeWhoseValueCannotBeReadIsReportedAndKeptUnread) {
    LogCapture log;
    // The envelope is well formed and its type is registered; only the inner text makes the reader
    // throw.
    const std::string envelope = Envelope("Tests.TestPoint", "garbage");
    storage->SetObject("bad", envelope);
    storage->Load(false);
    EXPECT_EQ(storage->UnreadObjectKeys(), std::vector<std::string>{"bad"});
    EXPECT_TRUE(log.Contains("could not be read"));
    storage->Save();
    EXPECT_EQ(StoredString("bad"), envelope);
}

TEST_F(StorageObjects, AValueOfAnUnregisteredTypeIsNotWrittenAndIsReported) {
    LogCapture log;
    storage->SetObject("u", UnregisteredValue{3});
    storage->Save();
    EXPECT_EQ(StoredString("u"), "<absent>");
    // The key is still listed although no envelope was written for it.
    EXPECT_EQ(StoredString(StorageBase::ObjectsKey), R"(["u"])");
    EXPECT_TRUE(log.Contains("key \"u\": not written"));
    EXPECT_EQ(storage->GetClassObject<UnregisteredValue>("u", nullptr)->value, 3) << "still held in memory";
}

TEST_F(StorageObjects, GetObjectConvertsBetweenNumbersAndStrings) {
    storage->SetObject("int", 5);
    storage->SetObject("text", std::string("12"));
    storage->SetObject("word", std::string("twelve"));
    // An empty any is a held null, which differs from an absent key: it reads as 0 below, not as
    // the default -1.
    storage->SetObject("null", std::any());
    EXPECT_EQ(storage->GetObject<int>("int"), 5);
    EXPECT_EQ(storage->GetObject<float>("int"), 5.0f);
    EXPECT_EQ(storage->GetObject<std::string>("int"), "5");
    EXPECT_EQ(storage->GetObject<int>("text"), 12);
    EXPECT_EQ(storage->GetObject<int>("word", -1), -1) << "a failing conversion gives the default";
    EXPECT_EQ(storage->GetObject<int>("absent", -1), -1);
    EXPECT_EQ(storage->GetObject<int>("null", -1), 0) << "a held null gives the empty value";
    // There is no conversion from an int to a point, so the fallback is returned.
    EXPECT_EQ(storage->GetObject<TestPoint>("int", TestPoint{1, 1}), (TestPoint{1, 1}));
}

// One held number read as T: the converted value, or `fallback` when it does not fit.
template <class T>
struct Narrowing {
    const char* what;
    // The type inside the any selects the conversion, so the suffixes and casts in the tables
    // matter: 3e9f is held as a float, 3e9 as a double.
    std::any held;
    T expected;
};

template <class T>
void ExpectNarrowings(PlayerSettingsStorage& storage, T fallback, const std::vector<Narrowing<T>>& cases) {
    for (const Narrowing<T>& c : cases) {
        SCOPED_TRACE(c.what);
        storage.SetObject("n", c.held);
        T read = storage.GetObject<T>("n", fallback);
        // NaN never equals itself, so EXPECT_EQ would fail on the right answer. The branch is
        // compiled only for floating-point targets.
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(c.expected)) {
                EXPECT_TRUE(std::isnan(read)) << read;
                continue;
            }
        }
        EXPECT_EQ(read, c.expected);
    }
}

TEST_F(StorageObjects, GetObjectGivesTheDefaultForANumberOutsideTheTargetRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The cases sit on the edges of int: 2147483647 and -2147483648 fit, 2147483648 does not. In
    // C++, casting a double outside the target range is undefined, so the range has to be checked
    // before the cast. The fallback -7 is none of the held values, so it cannot be confused with a
    // converted one.
    ExpectNarrowings<int>(*storage, -7,
                          {
                              {"an int64 beyond int", std::any(std::int64_t{5'000'000'000}), -7},
                              {"an int64 below int", std::any(std::int64_t{-5'000'000'000}), -7},
                              {"an int64 that fits", std::any(std::int64_t{-2'147'483'648}), -2'147'483'648},
                              {"an unsigned beyond int", std::any(2'147'483'648u), -7},
                              {"a uint64 that fits", std::any(std::uint64_t{2'147'483'647}), 2'147'483'647},
                              {"a double far beyond int", std::any(1e20), -7},
                              {"a double just beyond int", std::any(2147483648.0), -7},
                              {"a double at the lowest int", std::any(-2147483648.0), -2'147'483'648},
                              {"a float beyond int", std::any(3e9f), -7},
                              {"NaN", std::any(nan), -7},
                              {"infinity", std::any(inf), -7},
                          });
    // A plain cast would wrap: -1 would become 4294967295 and 2^32 would become 0, where the
    // fallback 7 is expected.
    ExpectNarrowings<unsigned>(*storage, 7u,
                               {
                                   {"a negative int", std::any(-3), 7u},
                                   {"a negative int64", std::any(std::int64_t{-1}), 7u},
                                   {"a uint64 beyond unsigned", std::any(std::uint64_t{1} << 32), 7u},
                                   {"a double that fits", std::any(3e9), 3'000'000'000u},
                                   {"a negative double", std::any(-1.0), 7u},
                               });
    // The largest int64, 2^63 - 1, has no exact double and rounds up to 2^63. A check of the form
    // "value <= max" done in double would therefore let 2^63 through.
    ExpectNarrowings<std::int64_t>(*storage, 7,
                                   {
                                       {"a uint64 beyond int64", std::any(std::uint64_t{1} << 63), 7},
                                       {"a double at 2^63", std::any(9223372036854775808.0), 7},
                                       {"an int", std::any(-3), -3},
                                   });
    ExpectNarrowings<std::uint64_t>(*storage, 7, {{"a negative int64", std::any(std::int64_t{-1}), 7}});
    // Infinity and NaN exist in float and pass through, unlike in the int table. A finite 1e300 is
    // beyond the float maximum of about 3.4e38 and gives the fallback.
    ExpectNarrowings<float>(
        *storage, 7.0f,
        {
            {"a double beyond float", std::any(1e300), 7.0f},
            {"a double infinity", std::any(-inf), -std::numeric_limits<float>::infinity()},
            {"a double NaN", std::any(nan), std::numeric_limits<float>::quiet_NaN()},
            {"a double that fits", std::any(0.5), 0.5f},
        });
}

TEST_F(StorageObjects, GetClassObjectGivesTheHeldValueOnlyWhenItHasThatType) {
    storage->SetObject("p", TestPoint{1, 2});
    TestPoint fallback{7, 7};
    // The result points either to the held value or to the caller's own fallback. Unlike GetObject
    // nothing is converted, so asking for an int under a point's key gives the null fallback.
    EXPECT_EQ(*storage->GetClassObject<TestPoint>("p", &fallback), (TestPoint{1, 2}));
    EXPECT_EQ(storage->GetClassObject<TestPoint>("absent", &fallback), &fallback);
    EXPECT_EQ(storage->GetClassObject<int>("p", nullptr), nullptr);
}

TEST_F(StorageObjects, DeleteKeyForgetsAnObjectValueAndItsKey) {
    storage->SetObject("a", TestPoint{1, 2});
    storage->SetObject("b", TestPoint{3, 4});
    storage->DeleteKey("a");
    // The value is gone from memory at once; the Save below then leaves its key out of the list.
    EXPECT_EQ(storage->GetObject<TestPoint>("a", TestPoint{0, 9}), (TestPoint{0, 9}));
    storage->Save();
    EXPECT_EQ(StoredString(StorageBase::ObjectsKey), R"(["b"])");
}

TEST_F(StorageObjects, SavingIsRaisedFirstSoItsCallbacksCanStillPutValuesIn) {
    struct LateWriter {
        PlayerSettingsStorage* storage;
        int calls = 0;
        void OnSaving() {
            ++calls;
            storage->SetObject("late", TestPoint{8, 8});
        }
    } writer{storage.get()};
    // Because Saving comes before the envelopes are written, the point set in the callback is part
    // of the same write-out. The writer is local and dies before the fixture's storage, hence the
    // Remove at the end.
    storage->Saving().Add(&writer, &LateWriter::OnSaving);
    storage->SaveImmiediate();
    EXPECT_EQ(writer.calls, 1);
    EXPECT_EQ(StoredString("late"), Envelope("Tests.TestPoint", R"({"x":8,"y":8})"));
    storage->Saving().Remove(&writer, &LateWriter::OnSaving);
}

TEST_F(StorageObjects, LoadedIsRaisedAtTheEndOfLoad) {
    struct Counter {
        int calls = 0;
        void OnLoaded() { ++calls; }
    } counter;
    storage->Loaded().Add(&counter, &Counter::OnLoaded);
    storage->Load(false);
    EXPECT_EQ(counter.calls, 1);
    storage->Loaded().Remove(&counter, &Counter::OnLoaded);
}

TEST(StorageTypeRegistry, RefusesATakenNameOrASecondNameForAType) {
    RegisterTestPoint();
    EXPECT_NO_THROW(RegisterTestPoint()) << "the same registration again is fine";
    auto toJson = [](const UnregisteredValue&) { return std::string("{}"); };
    auto fromJson = [](const std::string&) { return UnregisteredValue{}; };
    // The name already belongs to TestPoint. Loading looks a type up by its name, so a name may
    // stand for one type only.
    EXPECT_THROW(
        StorageTypeRegistry::Instance().Register<UnregisteredValue>("Tests.TestPoint", toJson, fromJson),
        StorageError);
    auto pointToJson = [](const TestPoint&) { return std::string("{}"); };
    auto pointFromJson = [](const std::string&) { return TestPoint{}; };
    // The reverse clash: TestPoint already has a name. The lookup below shows that the refused
    // name was not left behind.
    EXPECT_THROW(
        StorageTypeRegistry::Instance().Register<TestPoint>("Tests.OtherName", pointToJson, pointFromJson),
        StorageError);
    EXPECT_EQ(StorageTypeRegistry::Instance().FindByName("Tests.OtherName"), nullptr);
}

} // namespace
} // namespace Quillon
