/*
 * Follows a level through its stages and sectors: kill targets, start delays, the move to the next
 * stage or sector, and the end of the round. LoadLevel builds a board from nested lists, Play
 * enters the gameplay state, and fixed steps then let the systems act. Progress is made by adding
 * kills to the current stage. Moving on goes through request entities that systems handle, so some
 * changes show one step later than their cause, and the tests count steps accordingly.
 */
#include "game/Features/Level/LevelTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// One purpose-made level, loaded as the game loads it, with the stage and sector features running.
class StageFlowTest : public ::testing::Test {
protected:
    // The outer list holds sectors and each sector lists its stages. A stage gives its kill target
    // and, optionally, the limits of its spawn points: {{{1}, {1}}, {{1}}} is two stages and then
    // one.
    void LoadLevel(std::vector<SectorLayout> sectors) {
        level.SetZones({{"Level"}}, 0, false, [sectors](const std::string&) { return LevelScene(sectors); });
        level.Load(0, 0);
    }
    GameEntity& Sector(int sector) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector));
    }
    GameEntity& Stage(int sector, int stage) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                              std::to_string(stage));
    }
    GameEntity* CurrentSector() { return level.contexts.game->currentSectorEntity(); }
    // Null when there is no current sector, and also while the current sector has no stage yet.
    GameEntity* CurrentStage() {
        GameEntity* sector = CurrentSector();
        return sector != nullptr && sector->hasCurrentStage() ? sector->currentStage().entity.Get() : nullptr;
    }
    void Play() {
        level.gameStateService->SetState(GameState::Gameplay);
        // One step, so that the systems have handled the new state when Play returns.
        level.world.RunFixedSteps(1);
    }
    // Fixed steps for `seconds` of game time.
    void RunSeconds(float seconds) { level.world.RunFixedSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // Counts from the start of the log, so callers compare two counts to see what a step added.
    int NextSectorLogs() {
        int count = 0;
        for (const auto& line : level.world.log().lines()) {
            count += line.text == "Next Sector!" ? 1 : 0;
        }
        return count;
    }

    LevelTestWorld level;
};

TEST_F(StageFlowTest, EverySectorStartsAtItsFirstStageAndTheBoardAtItsFirstSector) {
    LoadLevel({{{1}, {1}}, {{1}}});
    EXPECT_EQ(CurrentSector(), &Sector(0));
    EXPECT_EQ(level.contexts.game->currentSector().index, 0);
    // Sector 1 has its first stage set as well, although it is not the current sector yet.
    for (int sector : {0, 1}) {
        ASSERT_TRUE(Sector(sector).hasCurrentStage());
        EXPECT_EQ(Sector(sector).currentStage().index, 0);
        EXPECT_EQ(Sector(sector).currentStage().entity.Get(), &Stage(sector, 0));
    }
    EXPECT_FALSE(Stage(0, 0).isStarted()) << "stages start in Gameplay";
}

TEST_F(StageFlowTest, KillTargetsFollowTheSpawnPointLimitsOnlyWhenDeploymentsUseEverySpawnPoint) {
    // The authored targets are 3, 4 and 5, and the spawn limits add up to 20, 7 and 10. With the
    // option on, the expected target is that sum times (2 - proportion), cut to a whole number. At
    // 0.5 this gives 30, 10 (from 10.5) and 15, and at 0.1 it gives 38, 13 (from 13.3) and 19.
    LoadLevel({{{3, {4, 6, 10}}, {4, {7}}, {5, {10}}}});
    struct Case {
        bool isMaxSpawnCountPerSpawnPoint;
        float proportion;
        std::vector<int> expected;
    };
    // 1.9f x 10 is 19 in single precision (18.99... in double).
    for (const Case& c :
         {Case{false, 0.5f, {3, 4, 5}}, {true, 0.5f, {30, 10, 15}}, {true, 0.1f, {38, 13, 19}}}) {
        level.enemyConfig.isMaxSpawnCountPerSpawnPoint = c.isMaxSpawnCountPerSpawnPoint;
        level.enemyConfig.sectorEnemyCountProportion = c.proportion;
        Play();
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_EQ(Stage(0, stage).stageKillTarget().value, c.expected[stage])
                << "stage " << stage << ", proportion " << c.proportion;
        }
        // Back to the menu, so that the next Play enters gameplay anew and the targets are worked
        // out from the new config.
        level.gameStateService->SetState(GameState::MainMenu);
        level.world.RunFixedSteps(1);
    }
}

TEST_F(StageFlowTest, StagesStartAfterTheStageDelayAndSectorsFollowTheirLastStage) {
    LoadLevel({{{1}, {1}}, {{1}, {1}}});
    level.enemyConfig.stageDelay = 0.2f;
    Play();
    const float playStart = level.frameTimer.ScaledTime();
    // Half of the 0.2 second delay. The next 0.2 seconds take the total past it.
    RunSeconds(0.1f);
    EXPECT_FALSE(Stage(0, 0).isStarted());
    RunSeconds(0.2f);
    ASSERT_TRUE(Stage(0, 0).isStarted());
    const float firstStart = level.contexts.game->deployedEnemyTimestamp().value;
    EXPECT_NEAR(firstStart, playStart + 0.2f, 0.03f);
    EXPECT_EQ(level.contexts.game->deployedEnemyCount().value, 0);
    // A count other than zero, so the reset at the next stage start can be seen.
    level.contexts.game->ReplaceDeployedEnemyCount(5);

    // The stage's target is 1, so a single kill completes it.
    KillOnCurrentStage(level.contexts, 1);
    level.world.RunFixedSteps(1);
    EXPECT_EQ(CurrentStage(), &Stage(0, 1)) << "the next stage is current at once";
    EXPECT_FALSE(Stage(0, 1).isStarted());
    RunSeconds(0.3f);
    EXPECT_TRUE(Stage(0, 1).isStarted());
    EXPECT_EQ(level.contexts.game->deployedEnemyCount().value, 0) << "counters start again with each stage";
    EXPECT_GT(level.contexts.game->deployedEnemyTimestamp().value, firstStart + 0.2f);

    KillOnCurrentStage(level.contexts, 1);
    level.world.RunFixedSteps(1);
    EXPECT_EQ(CurrentSector(), &Sector(1));
    EXPECT_EQ(level.contexts.game->currentSector().index, 1);
    EXPECT_FALSE(Sector(0).hasCurrentSector());
    EXPECT_FALSE(Sector(1).hasCurrentStage()) << "cleared until the next stage request is handled";
    level.world.RunFixedSteps(1);
    EXPECT_EQ(CurrentStage(), &Stage(1, 0));
    // Five times the stage delay, so the stage is truly held back and not just late.
    RunSeconds(1.0f);
    EXPECT_FALSE(Stage(1, 0).isStarted()) << "the first stage of a later sector waits for the route";
}

TEST_F(StageFlowTest, AStageWithoutKillTargetIsPassedInTheFirstGameplayStep) {
    LoadLevel({{{0}, {2}}});
    // A target of 0 is already met, so these steps show that stages are not passed outside
    // gameplay.
    level.world.RunFixedSteps(3);
    EXPECT_EQ(CurrentStage(), &Stage(0, 0)) << "not in the main menu";
    Play();
    EXPECT_EQ(CurrentStage(), &Stage(0, 1));
}

TEST_F(StageFlowTest, TheLastKillTargetEndsTheLevelBeforeAnotherStageIsAskedFor) {
    LoadLevel({{{1}}, {{2}}});
    Play();
    RunSeconds(0.2f);
    KillOnCurrentStage(level.contexts, 1);
    // One step moves to the next sector and a second one sets its first stage.
    level.world.RunFixedSteps(2);
    ASSERT_EQ(CurrentStage(), &Stage(1, 0));
    // Set by hand, since the first stage of a later sector does not start through the delay.
    Stage(1, 0).isStarted(true); // the route's checkpoint
    KillOnCurrentStage(level.contexts, 1);
    level.world.RunFixedSteps(1);
    EXPECT_EQ(level.state(), GameState::Gameplay) << "one kill short";

    // Taken just before the last kill, because the earlier move between sectors may have logged
    // too.
    const int logsBefore = NextSectorLogs();
    KillOnCurrentStage(level.contexts, 1);
    level.world.RunFixedSteps(1);
    EXPECT_EQ(level.state(), GameState::GameOver);
    EXPECT_EQ(level.contexts.meta->gameState().previous, GameState::Gameplay);
    EXPECT_EQ(level.result(), GameResult::Success);
    EXPECT_EQ(NextSectorLogs(), logsBefore) << "no stage request once the round is over";
    // Nothing may be left waiting either, or a later pass would still move the board on.
    EXPECT_EQ(level.contexts.game->GetGroup(GameMatcher::NextStageRequest()).count(), 0);
    EXPECT_EQ(level.contexts.game->GetGroup(GameMatcher::NextSectorRequest()).count(), 0);
    EXPECT_EQ(CurrentStage(), &Stage(1, 0));
}

TEST_F(StageFlowTest, MalformedLevelsAndDoubleRequestsAreReportedOnce) {
    LoadLevel({});
    level.contexts.game->CreateEntity()->isNextStageRequest(true);
    level.contexts.game->CreateEntity()->isNextStageRequest(true);
    // Several passes, so an error repeated in each of them would push the count above two.
    level.world.RunFixedSteps(5);
    std::vector<std::string> errors = level.world.log().errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("lists no sectors"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("2 NextStageRequest entities in one pass, expected one"), std::string::npos)
        << errors[1];
}

} // namespace
} // namespace Quillon::Testing
