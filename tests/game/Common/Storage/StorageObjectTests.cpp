#include "support/TempDirectory.h"

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Common/Storage/StorageJson.h"
#include "game/Common/Storage/StorageTypeRegistry.h"
#include "platform/async/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cstdio>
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

struct UnregisteredValue {
    int value = 0;
};

void RegisterTestPoint() {
    StorageTypeRegistry::Instance().Register<TestPoint>(
        "Tests.TestPoint",
        [](const TestPoint& p) {
            return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
        },
        [](const std::string& json) {
            TestPoint p;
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

std::string Envelope(const std::string& type, const std::string& json) {
    return StorageJson::EncodeStringObject({{"type", type}, {"json", json}});
}

class StorageObjects : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestPoint(); }

    std::string StoredString(const std::string& key) const { return prefs->GetString(key, "<absent>"); }

    Testing::TempDirectory directory;
    std::unique_ptr<PrefsStore> prefs = std::make_unique<PrefsStore>(directory.path());
    std::unique_ptr<PlayerSettingsStorage> storage = std::make_unique<PlayerSettingsStorage>(*prefs);
};

TEST_F(StorageObjects, SaveWritesTheObjectKeysAndOneEnvelopePerKey) {
    storage->SetObject("first", TestPoint{1, 2});
    storage->SetObject("second", TestPoint{-3, 4});
    storage->Save();

    EXPECT_EQ(StoredString(StorageBase::ObjectsKey), R"(["first","second"])");
    EXPECT_EQ(StoredString("first"), R"({"type":"Tests.TestPoint","json":"{\"x\":1,\"y\":2}"})");
    EXPECT_EQ(StoredString("second"), Envelope("Tests.TestPoint", R"({"x":-3,"y":4})"));
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "the write-out flushes the file";
}

TEST_F(StorageObjects, ObjectValuesLiveForOneRunOnly) {
    storage->SetObject("first", TestPoint{1, 2});
    storage->Save();
    EXPECT_EQ(storage->GetObject<TestPoint>("first"), (TestPoint{1, 2}));

    // A new process: a new store over the same file.
    storage.reset();
    prefs = std::make_unique<PrefsStore>(directory.path());
    storage = std::make_unique<PlayerSettingsStorage>(*prefs);
    EXPECT_EQ(storage->GetObject<TestPoint>("first", TestPoint{9, 9}), (TestPoint{9, 9}));
    EXPECT_TRUE(storage->HasKey("first")) << "the envelope stays in the file";
}

TEST_F(StorageObjects, AStoredEnvelopeIsReadBackThroughTheRegistryOnLoad) {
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
    EXPECT_EQ(StoredString(StorageBase::ObjectsKey), R"(["u"])");
    EXPECT_TRUE(log.Contains("key \"u\": not written"));
    EXPECT_EQ(storage->GetClassObject<UnregisteredValue>("u", nullptr)->value, 3) << "still held in memory";
}

TEST_F(StorageObjects, GetObjectConvertsBetweenNumbersAndStrings) {
    storage->SetObject("int", 5);
    storage->SetObject("text", std::string("12"));
    storage->SetObject("word", std::string("twelve"));
    storage->SetObject("null", std::any());
    EXPECT_EQ(storage->GetObject<int>("int"), 5);
    EXPECT_EQ(storage->GetObject<float>("int"), 5.0f);
    EXPECT_EQ(storage->GetObject<std::string>("int"), "5");
    EXPECT_EQ(storage->GetObject<int>("text"), 12);
    EXPECT_EQ(storage->GetObject<int>("word", -1), -1) << "a failing conversion gives the default";
    EXPECT_EQ(storage->GetObject<int>("absent", -1), -1);
    EXPECT_EQ(storage->GetObject<int>("null", -1), 0) << "a held null gives the empty value";
    EXPECT_EQ(storage->GetObject<TestPoint>("int", TestPoint{1, 1}), (TestPoint{1, 1}));
}

TEST_F(StorageObjects, GetClassObjectGivesTheHeldValueOnlyWhenItHasThatType) {
    storage->SetObject("p", TestPoint{1, 2});
    TestPoint fallback{7, 7};
    EXPECT_EQ(*storage->GetClassObject<TestPoint>("p", &fallback), (TestPoint{1, 2}));
    EXPECT_EQ(storage->GetClassObject<TestPoint>("absent", &fallback), &fallback);
    EXPECT_EQ(storage->GetClassObject<int>("p", nullptr), nullptr);
}

TEST_F(StorageObjects, DeleteKeyForgetsAnObjectValueAndItsKey) {
    storage->SetObject("a", TestPoint{1, 2});
    storage->SetObject("b", TestPoint{3, 4});
    storage->DeleteKey("a");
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
    EXPECT_THROW(
        StorageTypeRegistry::Instance().Register<UnregisteredValue>("Tests.TestPoint", toJson, fromJson),
        StorageError);
    auto pointToJson = [](const TestPoint&) { return std::string("{}"); };
    auto pointFromJson = [](const std::string&) { return TestPoint{}; };
    EXPECT_THROW(
        StorageTypeRegistry::Instance().Register<TestPoint>("Tests.OtherName", pointToJson, pointFromJson),
        StorageError);
    EXPECT_EQ(StorageTypeRegistry::Instance().FindByName("Tests.OtherName"), nullptr);
}

} // namespace
} // namespace Quillon
