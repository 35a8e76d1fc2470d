/*
 * Checks the line printed for each finished round, first its format and then when it appears. Game
 * states are entered by hand: Gameplay starts a round and its clock, and GameOver ends it. A line
 * needs a known result, a Flush after the step and then OnLevelUnloaded, whereas Flush(true)
 * prints a waiting round without the rest. Time, kills and leftovers come through callbacks that
 * read the fixture's fields, so a test sets a field to choose what the report sees next.
 */
#include "game/Core/Boot/RoundReport.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

TEST(RoundReport, TheLineNamesZoneLevelResultPlayTimeToOneDecimalKillsAndWhatWasLeft) {
    struct Case {
        int zone;
        int level;
        GameResult result;
        double seconds;
        int kills;
        LevelLeftovers leftovers;
        const char* line;
    };
    // The 12.96 s case must print 13.0, which shows that the time is rounded to one decimal and
    // not cut off.
    for (const Case& c :
         {Case{0,
               1,
               GameResult::Success,
               83.4,
               57,
               {412, 51234},
               "level-end zone=0 level=1 result=Success time=83.4 kills=57 entities=412 rss_kb=51234"},
          Case{2,
               0,
               GameResult::Success,
               12.96,
               0,
               {0, 0},
               "level-end zone=2 level=0 result=Success time=13.0 kills=0 entities=0 rss_kb=0"},
          Case{0,
               0,
               GameResult::None,
               0.0,
               3,
               {7, 1},
               "level-end zone=0 level=0 result=None time=0.0 kills=3 entities=7 rss_kb=1"}}) {
        EXPECT_EQ(FormatLevelEnd(c.zone, c.level, c.result, c.seconds, c.kills, c.leftovers), c.line);
    }
}

TEST(RoundReport, TheResidentMemoryOfThisProcessIsKnown) {
    EXPECT_GT(ResidentMemoryKb(), 0);
}

class RoundReportTest : public ::testing::Test {
protected:
    // Starts in the menu with no result, as level 1 of zone 0, so entering Gameplay is a real
    // change of state.
    void SetUp() override {
        contexts.meta->ReplaceCurrentZone(0, nullptr);
        contexts.meta->ReplaceCurrentLevel(1, nullptr);
        contexts.meta->ReplaceGameResult(GameResult::None);
        Enter(GameState::MainMenu);
    }

    // Passes the current state on as the previous one, or None on the first call, so the report
    // sees proper transitions.
    void Enter(GameState state) {
        const GameState previous =
            contexts.meta->hasGameState() ? contexts.meta->gameState().current : GameState::None;
        contexts.meta->ReplaceGameState(state, previous);
    }

    Contexts contexts;
    // These fields come before the report because its callbacks read them through this; the report
    // is then built last and destroyed first.
    double now = 10.0;
    int kills = 0;
    LevelLeftovers leftovers{5, 100};
    std::vector<std::string> printed;
    RoundReport report{contexts, [this] { return now; }, [this] { return kills; },
                       [this] { return leftovers; },
                       [this](const std::string& line) { printed.push_back(line); }};
};

TEST_F(RoundReportTest, ALostRoundIsPrintedOnceItsLevelIsGoneWithItsKillsAndWhatWasLeftThen) {
    Enter(GameState::Gameplay);
    now += 83.44;
    kills = 57;
    contexts.meta->ReplaceGameResult(GameResult::Failure);
    Enter(GameState::GameOver);
    EXPECT_TRUE(printed.empty()) << "printed after the step, not inside it";
    report.Flush();
    // The printed line still says 57, so the kill count has to be taken no later than the Flush
    // above.
    kills = 0; // the next level's count
    EXPECT_TRUE(printed.empty()) << "the level is still loaded";
    // Leftovers are read when the level is unloaded: the line shows 412 entities, not the 5 set at
    // the start.
    leftovers = {412, 51234};
    report.OnLevelUnloaded();
    // A second unload and a final Flush must add nothing, as the round has already been printed.
    report.OnLevelUnloaded();
    report.Flush(true);
    EXPECT_EQ(printed,
              std::vector<std::string>{
                  "level-end zone=0 level=1 result=Failure time=83.4 kills=57 entities=412 rss_kb=51234"});
    EXPECT_EQ(report.roundsReported(), 1);
}

TEST_F(RoundReportTest, ARoundWonWithTheStateSetFirstWaitsForItsResult) {
    Enter(GameState::Gameplay);
    now += 20.0;
    // The state changes while the result is still None, so the Flush and the unload that follow
    // leave the round waiting.
    Enter(GameState::GameOver);
    report.Flush();
    report.OnLevelUnloaded();
    EXPECT_TRUE(printed.empty()) << "the result is still the one the level load left";
    contexts.meta->ReplaceGameResult(GameResult::Success);
    now += 5.0; // the time of the round is taken on entering GameOver
    // With the result known, both calls are made again to print the line. Its time is 20.0, not
    // 25.0.
    report.Flush();
    report.OnLevelUnloaded();
    EXPECT_EQ(printed,
              std::vector<std::string>{
                  "level-end zone=0 level=1 result=Success time=20.0 kills=0 entities=5 rss_kb=100"});
}

TEST_F(RoundReportTest, LeavingARoundForAnotherLevelPrintsNothingAndTheNextRoundIsItsOwn) {
    Enter(GameState::Gameplay);
    now += 30.0;
    // Going from Gameplay to the menu without GameOver drops the round, so even Flush(true) finds
    // nothing to print.
    Enter(GameState::MainMenu); // a level load from the console
    contexts.meta->ReplaceCurrentLevel(2, nullptr);
    report.Flush(true);
    EXPECT_TRUE(printed.empty());

    Enter(GameState::Gameplay);
    // The clock starts afresh with the second round: 1.24 s prints as 1.2, without the 30 s spent
    // in the dropped one.
    now += 1.24;
    kills = 4;
    contexts.meta->ReplaceGameResult(GameResult::Failure);
    Enter(GameState::GameOver);
    Enter(GameState::GameOver); // entered again: still one round
    report.Flush();
    report.OnLevelUnloaded();
    EXPECT_EQ(printed, std::vector<std::string>{
                           "level-end zone=0 level=2 result=Failure time=1.2 kills=4 entities=5 rss_kb=100"});
}

TEST_F(RoundReportTest, TheLastFlushPrintsARoundWhoseResultNeverCame) {
    Enter(GameState::Gameplay);
    now += 2.0;
    Enter(GameState::GameOver);
    // The round prints with result None and without an unload, using the leftovers as they are at
    // this moment.
    report.Flush(true);
    EXPECT_EQ(printed, std::vector<std::string>{
                           "level-end zone=0 level=1 result=None time=2.0 kills=0 entities=5 rss_kb=100"});
}

} // namespace
} // namespace Quillon
