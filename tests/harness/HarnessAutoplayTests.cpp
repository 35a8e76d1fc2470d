/*
 * Plays levels with the autoplay option by running the game binary as a child process, then judges
 * the run by its exit code, its output and the JSON it dumps. A shared parser turns the level-end
 * lines of the output into zone, level, result and memory fields. One test runs twice on the same
 * data folder, so the second run depends on the progress stored by the first. The others check
 * refused options and the outcome of a single round per level.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace Quillon::Testing;

namespace {

// Gives back two views of the output: lines receives each line that starts with level-end, and the
// result holds only those that fit the whole pattern. A badly formed line therefore makes the two
// counts differ. The matches hold iterators into the strings in lines, so the caller must keep
// that vector alive and unchanged while reading them.
std::vector<std::smatch> LevelEnds(const std::string& out, std::vector<std::string>& lines) {
    static const std::regex line(
        R"(level-end zone=(\d+) level=(\d+) result=(\w+) time=[0-9.]+ kills=\d+ entities=(\d+) rss_kb=(\d+))");
    std::istringstream in(out);
    std::string text;
    while (std::getline(in, text)) {
        // Searching backwards from position 0 can only match at the start, so a level-end further
        // along a line is not counted.
        if (text.rfind("level-end", 0) == 0) {
            lines.push_back(text);
        }
    }
    std::vector<std::smatch> matches;
    // Matching waits until lines is complete, because a later push_back could move the strings and
    // leave earlier matches dangling.
    for (const std::string& l : lines) {
        std::smatch match;
        if (std::regex_match(l, match, line)) {
            matches.push_back(match);
        }
    }
    return matches;
}

} // namespace

TEST(HarnessAutoplay, PlaysTheLevelsAskedForWithOneLineEachAndTheNextRunGoesOnFromTheStore) {
    auto dir = FreshDirectory("autoplay");
    const std::string data = (dir / "data").string();
    HarnessResult first = RunQuillon({"--headless", "--autoplay", "--levels", "2", "--seed", "5",
                                      "--data-dir", data, "--dump", (dir / "first.json").string()},
                                     dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> lines;
    const auto ends = LevelEnds(first.out, lines);
    ASSERT_EQ(lines.size(), 2u) << first.out;
    ASSERT_EQ(ends.size(), 2u) << "every line carries its entities and resident memory: " << first.out;
    for (const auto& end : ends) {
        EXPECT_NE(end[3].str(), "None") << end[0];
        EXPECT_GT(std::stoi(end[5].str()), 0) << end[0];
    }

    // The dump holds the zone and level stored once both levels were over, and the next run has to
    // begin there. That run gets another seed but the same data folder, so the folder is what
    // links the two.
    const nlohmann::json stored = ReadJson(dir / "first.json")["stored"];
    ASSERT_TRUE(stored.contains("qln.level") && stored.contains("qln.zone")) << stored;
    HarnessResult second =
        RunQuillon({"--headless", "--autoplay", "--levels", "1", "--seed", "6", "--data-dir", data}, dir);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    std::vector<std::string> secondLines;
    const auto secondEnds = LevelEnds(second.out, secondLines);
    ASSERT_EQ(secondEnds.size(), 1u) << second.out;
    EXPECT_EQ(std::stoi(secondEnds[0][1].str()), stored["qln.zone"]["value"].get<int>()) << secondLines[0];
    EXPECT_EQ(std::stoi(secondEnds[0][2].str()), stored["qln.level"]["value"].get<int>()) << secondLines[0];
}

TEST(HarnessAutoplay, ItsOptionsAreRefusedWithoutItOrWithANonPositiveCount) {
    auto dir = FreshDirectory("autoplay-options");
    const std::string data = (dir / "data").string();
    // Each list breaks one rule: a level count without autoplay, no-fire without autoplay, then
    // autoplay with a count of 0.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--levels", "2", "--data-dir", data},
          std::vector<std::string>{"--headless", "--no-fire", "--data-dir", data},
          std::vector<std::string>{"--headless", "--autoplay", "--levels", "0", "--data-dir", data}}) {
        HarnessResult run = RunQuillon(arguments, dir);
        EXPECT_NE(run.exitCode, 0) << arguments[1] << " " << arguments[2];
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.out.find("level-end"), std::string::npos);
    }
}

TEST(HarnessAutoplay, EveryShippedLevelIsPlayedToItsEndWithoutAnErrorAndWithoutFireItIsLost) {
    auto dir = FreshDirectory("autoplay-levels");
    struct Case {
        int zone;
        int level;
        bool fire;
    };
    std::vector<Case> cases;
    for (int zone = 0; zone < 2; ++zone) {
        for (int level = 0; level < 3; ++level) {
            cases.push_back({zone, level, true});
        }
    }
    // Six cases play with fire, zones 0 and 1 with levels 0 to 2 each, and this seventh repeats
    // the first level without it.
    cases.push_back({0, 0, false});
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.zone) + " " + std::to_string(c.level);
        // For zone 1 level 2 the command is "LoadStage 1 2" and the folder is "data1 2". The
        // spaces survive because RunQuillon quotes each argument. A folder per level keeps the
        // stored progress of one case out of the next, and the no-fire case reuses the first one's
        // folder, where LoadStage still picks the level.
        std::vector<std::string> arguments{"--headless",
                                           "--data-dir",
                                           (dir / ("data" + where)).string(),
                                           "--seed",
                                           "3",
                                           "--exec",
                                           "LoadStage " + where,
                                           "--autoplay",
                                           "--levels",
                                           "1"};
        if (!c.fire) {
            arguments.push_back("--no-fire");
        }
        HarnessResult run = RunQuillon(arguments, dir);
        ASSERT_EQ(run.exitCode, 0) << where << ": " << run.err;
        std::vector<std::string> lines;
        const auto ends = LevelEnds(run.out, lines);
        ASSERT_EQ(ends.size(), 1u) << where << ": " << run.out;
        EXPECT_EQ(std::stoi(ends[0][1].str()), c.zone) << lines[0];
        EXPECT_EQ(std::stoi(ends[0][2].str()), c.level) << lines[0];
        EXPECT_EQ(ends[0][3].str(), c.fire ? "Success" : "Failure") << lines[0];
        EXPECT_EQ(run.out.find("[error]"), std::string::npos) << where << ": " << run.out;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << where << ": " << run.err;
    }
}
