/*
 * Plays levels through the full flow and checks the game state, the result and the level progress
 * on the way. Kill counts on the stages drive the progress and the win, the continue button asks
 * for the next level, and fixed steps and frames carry the load out. The fixture's LevelTestWorld
 * holds the contexts, services and stored values that the tests read.
 */
#include "LevelTestWorld.h"

#include "game/Core/Boot/IBootOperation.h"
#include "game/Features/Level/ContinueGameRequestButton.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

class LevelFlowTest : public ::testing::Test {
protected:
    GameEntity& Stage(int sector, int stage) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                              std::to_string(stage));
    }

    LevelTestWorld level;
};

TEST_F(LevelFlowTest, APlayedLevelGoesFromTheMainMenuThroughTheWinToTheNextLevel) {
    // Two sectors: the first has stages with kill targets 2 and 1, the second a single stage with
    // target 3.
    const auto scene = [](const std::string&) { return LevelScene({{{2}, {1}}, {{3}}}); };
    level.SetZones({{"LevelA", "LevelB"}}, 0, false, scene);
    level.Finish(level.container.Resolve<IBootOperation>().Invoke());
    ASSERT_EQ(level.sceneName(), "LevelA");

    std::vector<GameState> states{level.state()};
    // Records a state only when it differs from the last one, so the list holds the transitions
    // and not one entry per frame.
    const auto noteState = [&] {
        if (level.state() != states.back()) {
            states.push_back(level.state());
        }
    };
    level.gameStateService->SetState(GameState::Gameplay);
    noteState();
    level.PlayToTheEnd();
    noteState();
    EXPECT_EQ(level.result(), GameResult::Success);
    EXPECT_EQ(level.contexts.meta->gameState().previous, GameState::Gameplay);
    EXPECT_FLOAT_EQ(level.contexts.meta->levelProgress().value, 1.0f);
    EXPECT_EQ(level.contexts.game->currentSector().index, 1);

    auto& button = level.world.scenes().CreateObject("Continue").AddComponent<ContinueGameRequestButton>();
    // The button is created by hand, outside any loaded scene, so its dependencies have to be
    // injected here before OnClick.
    level.container.Inject(button);
    button.OnClick();
    level.world.RunFixedSteps(1);
    noteState();
    EXPECT_EQ(level.state(), GameState::MainMenu) << "at once";
    EXPECT_TRUE(level.contexts.meta->hasLevelLoading());
    EXPECT_TRUE(level.IsLoaded("LevelA")) << "the old level stays for half a second";

    level.RunUntil([&] {
        // Noting the state on each check of the condition catches a state that lasts just one
        // frame during the load.
        noteState();
        return !level.contexts.meta->hasLevelLoading();
    });
    EXPECT_EQ(states, (std::vector<GameState>{GameState::MainMenu, GameState::Gameplay, GameState::GameOver,
                                              GameState::MainMenu}));
    EXPECT_EQ(level.sceneName(), "LevelB");
    EXPECT_FALSE(level.IsLoaded("LevelA"));
    EXPECT_EQ(level.state(), GameState::MainMenu);
    EXPECT_EQ(level.result(), GameResult::None);
    EXPECT_FLOAT_EQ(level.contexts.meta->levelProgress().value, 0.0f);
    EXPECT_EQ(level.storedLevel(), 1);
    EXPECT_EQ(level.storedZone(), 0);
    EXPECT_EQ(level.contexts.game->currentSector().index, 0) << "the new level starts at its first sector";
    EXPECT_EQ(Stage(0, 0).stageKillCount().value, 0);
}

TEST_F(LevelFlowTest, TheLevelProgressIsTheShareOfEveryKillTargetReachedDuringGameplay) {
    // The kill targets add up to 2 + 3 + 5 = 10. The first stage gives 1 and the second at most
    // its 3, so the progress is 4 / 10 = 0.4; counting all 7 kills would give 0.8.
    level.SetZones({{"Level"}}, 0, false, [](const std::string&) { return LevelScene({{{2}, {3}}, {{5}}}); });
    level.Load(0, 0);
    Stage(0, 0).ReplaceStageKillCount(1);
    Stage(0, 1).ReplaceStageKillCount(7); // kills beyond a target count only up to it
    level.world.RunFixedSteps(3);
    EXPECT_FLOAT_EQ(level.contexts.meta->levelProgress().value, 0.0f) << "not measured in the main menu";

    level.gameStateService->SetState(GameState::Gameplay);
    level.world.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(level.contexts.meta->levelProgress().value, 0.4f);
    EXPECT_EQ(level.state(), GameState::Gameplay);
}

} // namespace
} // namespace Quillon::Testing
