/*
 * Checks how device settings given on the command line reach the stored data, running the game
 * binary and reading its JSON dump or its error text. The language test depends on order: its
 * first run fills a data folder that the second run then reuses. The refusal test looks for the
 * opposite, that no data folder appears at all.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

using namespace Quillon::Testing;

TEST(HarnessDevice, AGermanDeviceOnAFreshDataFolderStoresGermanAndAStoredChoiceStays) {
    auto dir = FreshDirectory("language");
    const std::string data = (dir / "data").string();
    HarnessResult first = RunQuillon(
        {"--headless", "--language", "de", "--data-dir", data, "--dump", (dir / "first.json").string()}, dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json dump = ReadJson(dir / "first.json");
    // German is stored as the number 2, and English as 0 in the last run of this test.
    EXPECT_EQ(dump["stored"]["qln.language.current"]["value"], 2) << dump["stored"];
    EXPECT_EQ(dump["openedUrls"], nlohmann::json::array());

    // The same data folder is used with another device language, so a result of 2 can only come
    // from the stored choice.
    HarnessResult second = RunQuillon(
        {"--headless", "--language", "ja", "--data-dir", data, "--dump", (dir / "second.json").string()},
        dir);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadJson(dir / "second.json")["stored"]["qln.language.current"]["value"], 2)
        << "the first run's language is the player's until changed";

    // The default needs a folder of its own, because the first one already holds German.
    auto fresh = FreshDirectory("language-default");
    HarnessResult english = RunQuillon(
        {"--headless", "--data-dir", (fresh / "data").string(), "--dump", (fresh / "dump.json").string()},
        fresh);
    ASSERT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(ReadJson(fresh / "dump.json")["stored"]["qln.language.current"]["value"], 0)
        << "a headless device is English unless told otherwise";
}

TEST(HarnessDevice, ABadLanguageOrStartTimeIsACommandLineErrorThatTouchesNoData) {
    auto dir = FreshDirectory("bad-device");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The expected text is only a part of the error output. The date has the right shape but names
    // a day that February does not have.
    for (const Case& c : {Case{{"--language", "xx"}, "--language: expected a language code"},
                          Case{{"--language", "german"}, "got \"german\""},
                          Case{{"--start-time", "2026-02-30"}, "--start-time: expected a UTC moment"}}) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (dir / "data").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        HarnessResult run = RunQuillon(arguments, dir);
        EXPECT_NE(run.exitCode, 0) << c.arguments[1];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // FreshDirectory makes only the parent folder, so data would exist here only if the run
        // had created it.
        EXPECT_FALSE(std::filesystem::exists(dir / "data"))
            << "nothing is written for a refused command line";
    }
}
