/*
 * Starts the game through RunQuillon with real command lines and judges a run by its exit code,
 * the text on its output streams and the JSON files it leaves. A test first prepares a folder of
 * its own with FreshDirectory, often with a hand-written store or asset tree in it, and then runs
 * the game there. State passes from one run to the next only through the data folder on disk, so
 * tests of persistence give several runs the same --data-dir. The --dump file shows what the
 * running game held, while prefs.json shows what it stored.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quillon::Testing;

// The test makes no data folder itself, so finding prefs.json at the end shows that a first run
// creates both the folder and the store.
TEST(Harness, BootsHeadlessAndDumpsTheGameStateWithNothingStored) {
    auto dir = FreshDirectory("boot");
    HarnessResult run = RunQuillon({"--headless", "--seconds", "2", "--data-dir", (dir / "data").string(),
                                    "--dump", (dir / "out.json").string()},
                                   dir);
    // ASSERT and not EXPECT, because a failed run may leave no out.json, and the checks below
    // would then hide the real error behind a failed read.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["gameState"], "MainMenu");
    // With nothing stored the field still has to be an object, so readers of the dump can look up
    // keys without testing for null first.
    EXPECT_TRUE(dump["stored"].is_object());
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json"));
}

TEST(Harness, ABadCommandLineArgumentOrConsoleCommandIsAClearErrorAndANonZeroExit) {
    auto dir = FreshDirectory("bad-arguments");
    // A word where a number belongs. There is no --headless or --data-dir here, so the test counts
    // on the argument being refused before the game gets as far as needing either.
    HarnessResult badSeconds = RunQuillon({"--seconds", "soon"}, dir);
    EXPECT_NE(badSeconds.exitCode, 0);
    EXPECT_NE(badSeconds.err.find("--seconds"), std::string::npos) << badSeconds.err;

    HarnessResult badCommand =
        RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--exec", "NoSuchCommand 1"}, dir);
    EXPECT_NE(badCommand.exitCode, 0);
    // The message quotes the command name alone: "NoSuchCommand 1" has to be split at the space
    // before the lookup.
    EXPECT_NE(badCommand.err.find("console: unknown command \"NoSuchCommand\""), std::string::npos)
        << badCommand.err;
}

TEST(Harness, ACorruptStoreIsMovedAsideReportedOnceAndTheGameStartsFromDefaults) {
    auto dir = FreshDirectory("corrupt");
    // An ofstream does not create missing folders, so the data folder has to exist before the
    // broken store is written into it.
    std::filesystem::create_directories(dir / "data");
    { std::ofstream(dir / "data" / "prefs.json") << "{ this is not json"; }
    HarnessResult run = RunQuillon(
        {"--headless", "--data-dir", (dir / "data").string(), "--dump", (dir / "out.json").string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The bad file is kept under a new name, so the player's data can still be looked at after the
    // game has started from defaults.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json.corrupt-1"));
    EXPECT_NE(run.err.find("is corrupt"), std::string::npos) << run.err;
    EXPECT_EQ(ReadJson(dir / "out.json")["gameState"], "MainMenu");
}

// Two texts that fail for other reasons than broken syntax. 1e400 is well-formed JSON but larger
// than a double can hold (about 1.8e308), and the second text is balanced but nested 100,000
// arrays deep, enough to exhaust the stack of code that recurses once for each level.
TEST(Harness, StoreFilesTheJsonReaderRejectsInAnyWayAreMovedAsideAndTheGameStarts) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string(R"({"version": 1, "entries": {"qln.level": {"type": "float", "value": 1e400}}})"),
          deep}) {
        // Both passes use the same folder name and both expect the suffix 1. The second pass
        // therefore needs a folder without the first pass's moved file, or the comparison below
        // would read the wrong text.
        auto dir = FreshDirectory("rejected-store");
        std::filesystem::create_directories(dir / "data");
        { std::ofstream(dir / "data" / "prefs.json") << text; }
        HarnessResult run = RunQuillon({"--headless", "--data-dir", (dir / "data").string()}, dir);
        // Failure output is cut to 2000 characters because the nested store alone is 200,000
        // characters long and might be echoed.
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        // The moved file must match to the byte: moving aside may not rewrite or shorten what was
        // stored.
        EXPECT_EQ(ReadFile(dir / "data" / "prefs.json.corrupt-1"), text);
        EXPECT_NE(run.err.find("is corrupt"), std::string::npos) << run.err.substr(0, 2000);
        EXPECT_LT(run.err.size(), 2000u) << "the warning quotes a short excerpt only";
    }
}

TEST(Harness, ASecondInstanceOnTheSameDataFolderSaysSoAndExitsNonZero) {
    auto dir = FreshDirectory("second-instance");
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    // The first instance, as far as the game can tell: the folder's lock is held.
    const int lock = ::open((data / "quillon.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    // LOCK_NB makes a lock that is already held fail at once and not hang the test. A flock
    // belongs to the open file description, so a game that opens the file for itself conflicts
    // with this one. O_CLOEXEC keeps the descriptor out of programs started by exec; an inherited
    // copy would keep the lock held after the close below.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    HarnessResult second = RunQuillon({"--headless", "--data-dir", data.string()}, dir);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find("quillon: prefs: the data folder \"" + data.string() +
                              "\" is in use by another running instance of the game"),
              std::string::npos)
        << second.err;
    // A normal first run creates prefs.json, so its absence shows that the refusal came before the
    // store was touched.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "the second instance wrote nothing";

    ::close(lock);
    // Closing the descriptor gave up the lock, but the test did not delete quillon.lock. What
    // keeps a game out must be the held lock and not the mere presence of the file.
    HarnessResult after = RunQuillon({"--headless", "--data-dir", data.string()}, dir);
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

// An unreadable store is handled differently from a corrupt one. The contents here are valid, so
// starting from defaults could end in overwriting good data; the game has to stop, and it must not
// move the file aside.
TEST(Harness, AStoreThatCannotBeReadStopsTheStartAndIsLeftAsItWas) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions";
    }
    auto dir = FreshDirectory("unreadable-store");
    const auto data = dir / "data";
    const auto file = data / "prefs.json";
    std::filesystem::create_directories(data);
    const std::string stored = R"({"version": 1, "entries": {"qln.level": {"type": "int", "value": 4}}})";
    { std::ofstream(file) << stored; }
    std::filesystem::permissions(file, std::filesystem::perms::none);

    HarnessResult run = RunQuillon({"--headless", "--data-dir", data.string()}, dir);
    // Permissions come back before the checks, since ReadFile below needs to open the file, and a
    // failed check must not leave an unreadable file behind.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("quillon: prefs: cannot read \"" + file.string() + "\": Permission denied"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(file), stored);
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.json.corrupt-1"));
}

TEST(Harness, ValidateAcceptsTheShippedAssetsAndNamesFileObjectAndFieldOfABrokenScene) {
    auto dir = FreshDirectory("validate");
    // Without --assets the run checks the game's own asset folder, so a mistake in a shipped file
    // fails here.
    HarnessResult shipped = RunQuillon({"--validate"}, dir);
    EXPECT_EQ(shipped.exitCode, 0) << shipped.err;

    auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "build.json") << R"({"scenes": ["Broken"]})";
    // "alpha" gets a string where a number belongs. The component sits on a child object, so the
    // report has to give the path Board/Gate and not just the name Gate.
    std::ofstream(assets / "scenes" / "Broken.json")
        << R"({"objects": [{"name": "Board", "children": [{"name": "Gate", "components": [{"type": "CanvasGroup", "alpha": "opaque"}]}]}]})";
    HarnessResult broken = RunQuillon({"--validate", "--assets", assets.string()}, dir);
    EXPECT_NE(broken.exitCode, 0);
    // File, object and field are looked for separately, which leaves the wording between them free
    // to change.
    EXPECT_NE(broken.err.find("Broken.json"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("Board/Gate"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("\"alpha\""), std::string::npos) << broken.err;
}

// Three runs share one data folder: the first stores the group, the second has to find it there,
// and the third removes it.
TEST(Harness, AnABTestGroupIsStoredKeptByALaterRunAndCleared) {
    auto dir = FreshDirectory("abtest");
    const std::string data = (dir / "data").string();
    HarnessResult pick = RunQuillon({"--headless", "--data-dir", data, "--exec", "PickABTestGroup B"}, dir);
    ASSERT_EQ(pick.exitCode, 0) << pick.err;
    // Reads the store itself after the process has ended, so the group must have been written out
    // by the time of exit.
    EXPECT_EQ(ReadJson(dir / "data" / "prefs.json")["entries"]["qln.debugCohort"]["value"], "B");

    HarnessResult show = RunQuillon({"--headless", "--data-dir", data, "--exec", "ShowABTestGroup"}, dir);
    ASSERT_EQ(show.exitCode, 0) << show.err;
    // The two streams are joined because the test does not fix which of them the command answers
    // on.
    EXPECT_NE((show.out + show.err).find("B"), std::string::npos);

    HarnessResult clear = RunQuillon({"--headless", "--data-dir", data, "--exec", "ClearABTestGroup",
                                      "--dump", (dir / "out.json").string()},
                                     dir);
    ASSERT_EQ(clear.exitCode, 0) << clear.err;
    // Clearing has to remove the key; an entry left with an empty value would still be contained.
    EXPECT_FALSE(ReadJson(dir / "out.json")["stored"].contains("qln.debugCohort"));
}

// A boot logs "gamestarted!", so two of them in the error output of a single run show that the
// boot ran twice without a new process.
TEST(Harness, RestartGameRunsTheWholeBootAgainInTheSameProcess) {
    auto dir = FreshDirectory("restart");
    HarnessResult run = RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--exec",
                                    "RestartGame", "--dump", (dir / "out.json").string()},
                                   dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t first = run.err.find("gamestarted!");
    ASSERT_NE(first, std::string::npos) << run.err;
    // The search resumes one character after the first hit; starting at the hit itself would find
    // the same text again.
    EXPECT_NE(run.err.find("gamestarted!", first + 1), std::string::npos) << run.err;
    EXPECT_EQ(ReadJson(dir / "out.json")["gameState"], "MainMenu");
}

TEST(Harness, CoinsAddedFromTheConsoleAreStoredAndReadBackByANewProcessAndResetGameClearsThem) {
    auto dir = FreshDirectory("coins");
    const std::string data = (dir / "data").string();
    HarnessResult add = RunQuillon({"--headless", "--data-dir", data, "--exec", "AddCoins 100"}, dir);
    ASSERT_EQ(add.exitCode, 0) << add.err;
    EXPECT_EQ(ReadJson(dir / "data" / "prefs.json")["entries"]["qln.resource.Coin"]["value"], 100);

    HarnessResult again =
        RunQuillon({"--headless", "--data-dir", data, "--dump", (dir / "again.json").string()}, dir);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // This run executes no command, so the 100 coins can only have come from the store left by the
    // run before.
    EXPECT_EQ(ReadJson(dir / "again.json")["storedResources"]["Coin"], 100);

    HarnessResult reset = RunQuillon(
        {"--headless", "--data-dir", data, "--exec", "ResetGame", "--dump", (dir / "reset.json").string()},
        dir);
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    const nlohmann::json afterReset = ReadJson(dir / "reset.json");
    for (const auto& [key, value] : afterReset["stored"].items()) {
        // rfind with position 0 gives 0 only when the key starts with "qln.": "qln.zone" gives 0,
        // and a key with that text further in gives npos. Keys with other prefixes are allowed to
        // survive the reset.
        EXPECT_NE(key.rfind("qln.", 0), 0u) << key << " survived ResetGame";
    }
}

// The second command depends on the first having finished, so the --exec options must run in the
// order given. The count is matched as a whole line: a newline is put in front of the output so
// that a 5 on its very first line is found too, while 15 or 50 is not.
TEST(Harness, LoadStageLoadsAndStoresTheLevelAndTheCompletedCountIsPrinted) {
    auto dir = FreshDirectory("load-stage");
    HarnessResult run =
        RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--exec", "LoadStage 1 2", "--exec",
                    "GetNumberOfCompletedLevels", "--dump", (dir / "out.json").string()},
                   dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["zone"], 1);
    EXPECT_EQ(dump["level"], 2);
    EXPECT_EQ(dump["gameState"], "MainMenu");
    // The position is checked twice: zone and level above are the game's current values, these are
    // the stored ones that the next run will start from.
    EXPECT_EQ(dump["stored"]["qln.zone"]["value"], 1);
    EXPECT_EQ(dump["stored"]["qln.level"]["value"], 2);
    // The three levels of zone 0 were passed, and two of zone 1 come before level 2.
    EXPECT_NE(("\n" + run.out).find("\n5\n"), std::string::npos) << run.out;

    HarnessResult next = RunQuillon(
        {"--headless", "--data-dir", (dir / "data").string(), "--dump", (dir / "next.json").string()}, dir);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(ReadJson(dir / "next.json")["level"], 2); // the boot loads the stored level
}

// 2147483647 is the largest 32-bit int. One more coin would overflow, so the sum has to be
// clamped: after both commands the total is still 2147483647, in the dump and in the file.
TEST(Harness, CoinsAddedPastTheIntLimitStayAtTheLimit) {
    auto dir = FreshDirectory("coin-limit");
    HarnessResult run =
        RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--exec", "AddCoins 2147483647",
                    "--exec", "AddCoins 1", "--dump", (dir / "out.json").string()},
                   dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadJson(dir / "out.json")["storedResources"]["Coin"], 2147483647);
    EXPECT_EQ(ReadJson(dir / "data" / "prefs.json")["entries"]["qln.resource.Coin"]["value"], 2147483647);
}

// A negative zone would be an invalid index into the zone list. The store is well-formed JSON, so
// it is not treated as corrupt; the position alone is reported. The boot has to go on to the main
// menu, because ResetGame, which clears the bad value, can only run once the game is up.
TEST(Harness, AStoredNegativeZoneIsReportedAndTheGameStillStartsSoResetGameRuns) {
    auto dir = FreshDirectory("negative-zone");
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << R"({"version": 1, "entries": {
        "qln.zone": {"type": "int", "value": -3}, "qln.level": {"type": "int", "value": 1}}})";
    HarnessResult run = RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--exec",
                                    "ResetGame", "--dump", (dir / "out.json").string()},
                                   dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("stored position (zone -3, level 1) is out of range"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadJson(dir / "out.json")["gameState"], "MainMenu");
}

TEST(Harness, AFailedStartUpExitsAtOnceWithItsError) {
    auto dir = FreshDirectory("failed-start");
    auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "build.json") << R"({"scenes": ["Boot"]})";
    // The scene itself loads. The initializer finds the BootStrapper by object id and component
    // type, and the failure comes later, when the bootstrapper asks for a core scene that is not
    // there.
    std::ofstream(assets / "scenes" / "Boot.json")
        << R"({"objects": [{"name": "Boot", "id": "boot", "components": [
        {"type": "BootStrapper", "coreScene": "NoSuchScene"},
        {"type": "BrightwaveInitializer", "bootStrapper": {"ref": "boot", "component": "BootStrapper"}}]}]})";
    HarnessResult run =
        RunQuillon({"--headless", "--assets", assets.string(), "--data-dir", (dir / "data").string()}, dir);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("quillon: start-up failed: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no such scene \"NoSuchScene\""), std::string::npos) << run.err;
    // A start-up that fails must end the run itself. "did not finish" in the output would mean
    // that the run had waited for its time limit.
    EXPECT_EQ(run.err.find("did not finish"), std::string::npos) << "no wait for the time limit: " << run.err;
}

// Both mistakes have to show up in one run, so validation must carry on after the first problem it
// meets.
TEST(Harness, ValidateReportsAZoneListSceneThatDoesNotExistAndAnEmptyBuildList) {
    auto dir = FreshDirectory("validate-zones");
    auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "config");
    std::ofstream(assets / "build.json") << R"({"scenes": []})";
    // The field path in the report counts from 0, so the first level of the first zone is
    // zones[0].levels[0].
    std::ofstream(assets / "config" / "ZoneList.json")
        << R"({"type": "ZoneList", "zones": [{"levels": [{"sceneName": "Gone"}]}]})";
    HarnessResult run = RunQuillon({"--validate", "--assets", assets.string()}, dir);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("ZoneList.json: field \"zones[0].levels[0].sceneName\": no scene \"Gone\""),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("build.json: field \"scenes\" is empty"), std::string::npos) << run.err;
}

TEST(Harness, SecondsThatAreNotAFiniteNumberZeroOrMoreAreRefused) {
    auto dir = FreshDirectory("bad-seconds");
    // Common number parsers accept "nan" and "inf" as floating-point values, 1e400 is beyond the
    // range of a double, and -1 is finite but negative. A check for unparsable text alone would
    // let some of these through.
    for (const char* seconds : {"nan", "inf", "-inf", "1e400", "-1"}) {
        HarnessResult run =
            RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--seconds", seconds}, dir);
        EXPECT_NE(run.exitCode, 0) << seconds;
        // The message repeats the argument as typed, so 1e400 must not turn into "inf" on its way
        // there.
        EXPECT_NE(run.err.find("--seconds: expected a finite number of seconds, 0 or more; got " +
                               std::string(seconds)),
                  std::string::npos)
            << run.err;
    }
}
