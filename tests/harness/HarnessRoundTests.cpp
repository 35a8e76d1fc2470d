/*
 * Drives rounds through console commands given with --exec, then checks the game state and counts
 * in the JSON dump, or the text the commands print. The commands of one run act on the same game
 * in the order given, which is how a second Play can meet a round already in progress. Both
 * accepted and refused commands are covered, with the exit code telling them apart.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Quillon::Testing;

TEST(HarnessRound, PlayStartsTheRoundOfTheLoadedLevelAndTheDumpShowsItsBuildingsAndEnemyKinds) {
    auto dir = FreshDirectory("play");
    HarnessResult run = RunQuillon({"--headless", "--data-dir", (dir / "data").string(), "--seed", "7",
                                    "--exec", "LoadStage 0 0", "--exec", "Play", "--seconds", "2", "--dump",
                                    (dir / "out.json").string()},
                                   dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("playing zone 0 level 0"), std::string::npos) << run.out;
    nlohmann::json dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["gameState"], "Gameplay");
    EXPECT_EQ(dump["previousGameState"], "MainMenu");

    // Each kind must report all four counts as integers, even where a count is zero this early in
    // the round.
    for (const char* kind : {"Zombie", "BigZombie"}) {
        const nlohmann::json& counts = dump["enemies"]["kinds"][kind];
        for (const char* count : {"living", "deployed", "killed", "recycled"}) {
            EXPECT_TRUE(counts[count].is_number_integer()) << kind << " " << count << ": " << counts;
        }
        EXPECT_LE(counts["living"].get<int>(), counts["deployed"].get<int>()) << kind;
    }

    const nlohmann::json& buildings = dump["buildings"];
    // These two checks stop the test first, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_TRUE(buildings.is_array());
    ASSERT_FALSE(buildings.empty()) << "the shipped level has hideouts";
    for (const nlohmann::json& building : buildings) {
        EXPECT_TRUE(building["name"].is_string()) << building;
        EXPECT_NE(building["path"].get<std::string>().find("Sectors/"), std::string::npos) << building;
        ASSERT_TRUE(building["health"].is_number()) << building;
        EXPECT_LE(building["health"].get<double>(), building["maxHealth"].get<double>()) << building;
        EXPECT_TRUE(building["dead"].is_boolean() && building["safe"].is_boolean()) << building;
    }
    EXPECT_EQ(run.out.find("level-end"), std::string::npos) << "the round is still on: " << run.out;
}

TEST(HarnessRound, PlayAndKillAllZombiesRefuseWhereTheyCannotActWithANonZeroExit) {
    auto dir = FreshDirectory("play-refused");
    struct Case {
        std::vector<std::string> commands;
        const char* error;
    };
    // The first case never starts a round. In the second the first Play succeeds and only the
    // repeated one is refused.
    const std::vector<Case> cases = {
        {{"KillAllZombies"}, "console: KillAllZombies: no round is being played (start one with Play)"},
        {{"Play", "Play"}, "console: Play: a round is already being played"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (dir / "data").string()};
        for (const std::string& command : c.commands) {
            // Each command gets its own --exec in front, so Play, Play becomes --exec Play --exec
            // Play.
            arguments.insert(arguments.end(), {"--exec", command});
        }
        arguments.insert(arguments.end(), {"--dump", (dir / "out.json").string()});
        HarnessResult run = RunQuillon(arguments, dir);
        EXPECT_NE(run.exitCode, 0) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // Both cases write to the same dump, so this reads the one left by the last case. The Play,
    // Play case must therefore stay last. It also shows that a refused command does not keep the
    // dump from being written.
    EXPECT_EQ(ReadJson(dir / "out.json")["gameState"], "Gameplay") << "the first Play still played";
}

TEST(HarnessRound, KillAllZombiesDuringARoundReportsHowManyItKilled) {
    auto dir = FreshDirectory("kill-all");
    HarnessResult run = RunQuillon(
        {"--headless", "--data-dir", (dir / "data").string(), "--exec", "Play", "--exec", "KillAllZombies"},
        dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool reported = false;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // For "12 zombies killed" digits is 2 and rest is " zombies killed", which counts as a
        // report. A line with no leading number gives 0 and is turned down, and a line of digits
        // alone gives npos and an empty rest. A count of zero is accepted, as the number itself is
        // not checked.
        const std::size_t digits = line.find_first_not_of("0123456789");
        const std::string rest = digits == std::string::npos ? "" : line.substr(digits);
        reported = reported || (digits > 0 && (rest == " zombies killed" || rest == " zombie killed"));
    }
    EXPECT_TRUE(reported) << run.out;
}
