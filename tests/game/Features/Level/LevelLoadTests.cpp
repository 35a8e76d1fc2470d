/*
 * Checks which level is loaded, stored and reported at start-up, after a win, on a restart, from
 * the console and when a scene cannot be loaded. Zones are lists of named scenes, mostly bare
 * marker scenes, and zone numbers past the end of the list run on into a loop. Loads are started
 * through the boot operation, the level service, the continue button, a request flag or a console
 * command. Each must be run to its end before the level, the stored position or the log is read.
 */
#include "LevelTestWorld.h"

#include "game/Core/Boot/IBootOperation.h"
#include "game/Features/Level/ContinueGameRequestButton.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quillon::Testing {
namespace {

class LevelLoadTest : public ::testing::Test {
protected:
    // Can be called repeatedly on one world: each call runs the boot operation again with whatever
    // position is stored by then.
    void Boot() { level.Finish(level.container.Resolve<IBootOperation>().Invoke()); }
    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    int ErrorsContaining(const std::string& text) {
        int count = 0;
        for (const std::string& line : level.world.log().errors()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    LevelTestWorld level;
};

TEST_F(LevelLoadTest, StartUpLoadsTheStoredZoneAndLevelClampedToTheZone) {
    struct Case {
        bool stored;
        int zone;
        int levelNumber;
        int expectedLevel;
        const char* scene;
    };
    level.SetZoneSizes({2, 5}, 0);
    // The row without a stored position has to come first, because each boot stores the position
    // it loaded and the rows share one storage. Zone 1 has five levels, so the stored level 7 is
    // clamped to 4, while 3 is kept.
    for (auto [stored, zone, levelNumber, expectedLevel, scene] :
         {Case{false, 0, 0, 0, "Z0L0"}, {true, 1, 3, 3, "Z1L3"}, {true, 1, 7, 4, "Z1L4"}}) {
        if (stored) {
            level.storage.SetInt(SaveKeys::level, levelNumber);
            level.storage.SetInt(SaveKeys::zone, zone);
        }
        Boot();
        EXPECT_EQ(level.zoneNumber(), zone) << scene;
        EXPECT_EQ(level.levelNumber(), expectedLevel) << scene;
        EXPECT_EQ(level.sceneName(), scene);
        EXPECT_TRUE(level.IsLoaded(scene));
        EXPECT_EQ(level.world.scenes().activeScene()->name(), scene);
        EXPECT_EQ(level.state(), GameState::MainMenu);
        EXPECT_EQ(level.result(), GameResult::None);
        EXPECT_EQ(level.storedLevel(), expectedLevel) << scene;
        EXPECT_EQ(level.storedZone(), zone) << scene;
        EXPECT_FALSE(level.contexts.meta->hasLevelLoading());
    }
}

TEST_F(LevelLoadTest, AnOutOfRangeStoredPositionIsReportedOnceAndTheFirstLevelIsLoadedAndStored) {
    struct Case {
        int zone;
        int levelNumber;
        const char* reported;
    };
    level.SetZoneSizes({2, 5}, 0);
    // A zone number beyond the list is not wrong in itself, since zones loop. These rows are out
    // of range because of a negative zone, a negative level and the largest int, which is one past
    // the last zone number accepted.
    for (auto [zone, levelNumber, reported] :
         {Case{-3, 1, "zone -3, level 1"},
          {1, -2, "zone 1, level -2"},
          {std::numeric_limits<int>::max(), 0, "zone 2147483647, level 0"}}) {
        level.world.log().Clear();
        level.storage.SetInt(SaveKeys::zone, zone);
        level.storage.SetInt(SaveKeys::level, levelNumber);
        Boot();
        EXPECT_EQ(level.sceneName(), "Z0L0") << reported;
        EXPECT_EQ(level.zoneNumber(), 0) << reported;
        EXPECT_EQ(level.storedZone(), 0) << reported;
        EXPECT_EQ(level.storedLevel(), 0) << reported;
        EXPECT_EQ(level.state(), GameState::MainMenu) << reported;
        int reports = 0;
        for (const std::string& line : level.world.log().Texts(LogLevel::Warning)) {
            reports += line.find(reported) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(reports, 1) << reported;
    }
}

TEST_F(LevelLoadTest, ALoadReplacesTheLevelSceneResetsTheGameContextAndFlagsTheLoadForOneFrame) {
    level.SetZoneSizes({10}, 0);
    level.Load(0, 1);
    // Gives the game context an entity to lose, so that the zero count after the load proves a
    // reset.
    level.contexts.game->CreateEntity();
    const int gameEntities = level.contexts.game->count();
    ASSERT_GT(gameEntities, 0);

    // The task is run directly and not through Load, whose extra fixed step would come between the
    // end of the load and the check of the flag. Level 99 is clamped to 9, the last of the ten.
    Task<> load = level.levelService->LoadLevel(0, 99);
    level.world.RunUntilCompleted(load);
    EXPECT_TRUE(level.contexts.meta->isLevelLoaded());
    EXPECT_EQ(level.contexts.game->count(), 0);
    EXPECT_EQ(level.contexts.game->creationIndex(), 0) << "creation indices start again";
    level.world.RunFrame();
    EXPECT_FALSE(level.contexts.meta->isLevelLoaded()) << "gone at the end of the next frame";

    EXPECT_FALSE(level.IsLoaded("Z0L1"));
    EXPECT_TRUE(level.IsLoaded("Z0L9"));
    EXPECT_EQ(level.levelNumber(), 9);
    EXPECT_EQ(level.storedLevel(), 9);
}

TEST_F(LevelLoadTest, TheNextLevelAfterAZoneIsTheFirstOfTheNextZoneNumberOnIntoTheLoop) {
    // Looping from zone 1 means that zones 1 and 2 repeat after the list ends: zone number 3 plays
    // zone 1, number 4 plays zone 2, and so on.
    level.SetZoneSizes({4, 5, 6}, 1);
    level.Load(0, 2);
    level.Finish(level.levelService->LoadNextLevel());
    EXPECT_EQ(level.sceneName(), "Z0L3");

    level.Finish(level.levelService->LoadNextLevel());
    EXPECT_EQ(level.zoneNumber(), 1);
    EXPECT_EQ(level.levelNumber(), 0);

    // Level 5 is the last of zone 2, so the next one starts zone number 3. By then each listed
    // zone is completed once: 4 + 5 + 6 = 15 levels.
    level.Load(2, 5);
    level.Finish(level.levelService->LoadNextLevel());
    EXPECT_EQ(level.zoneNumber(), 3);
    EXPECT_EQ(level.levelNumber(), 0);
    EXPECT_EQ(level.sceneName(), "Z1L0") << "zone 3 plays zone 1 again";
    EXPECT_EQ(level.levelService->ZoneLoopCount(), 1);
    EXPECT_EQ(level.levelService->GetTotalCompletedLevels(), 15);
    EXPECT_EQ(level.storedZone(), 3);
    EXPECT_EQ(level.storedLevel(), 0);
}

TEST_F(LevelLoadTest, ARestartReloadsTheSameSceneEvenInAShuffledLoop) {
    level.SetZoneSizes({2, 8}, 1, /*loopRandom*/ true);
    level.Load(2, 3);
    // In a shuffled loop the scene need not match the level number, so its name is read here and
    // compared later, not assumed.
    const std::string scene = level.sceneName();
    SceneObject* marker = level.world.scenes().FindObjectByName("Marker" + scene);
    ASSERT_NE(marker, nullptr);
    // The scene's name is the same after a restart; only a new instance id shows that its objects
    // were created afresh.
    const int firstInstance = marker->instanceId();

    level.Finish(level.levelService->RestartCurrentStage());
    EXPECT_EQ(level.zoneNumber(), 2);
    EXPECT_EQ(level.levelNumber(), 3);
    EXPECT_EQ(level.sceneName(), scene);
    // Looked up again because the first marker belonged to the scene that the restart replaced.
    marker = level.world.scenes().FindObjectByName("Marker" + scene);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->instanceId(), firstInstance) << "the scene was loaded again";
}

TEST_F(LevelLoadTest, TheContinueButtonAndARequestedRestartGoThroughTheLevelFlow) {
    level.SetZoneSizes({3}, 0);
    level.Load(0, 1);
    auto& button = level.world.scenes().CreateObject("Continue").AddComponent<ContinueGameRequestButton>();
    level.container.Inject(button);

    // The result decides where the flow goes: after a success the request loads the following
    // level, Z0L2.
    level.contexts.meta->ReplaceGameResult(GameResult::Success);
    button.OnClick();
    EXPECT_TRUE(level.contexts.input->isLoadLevelRequest());
    // Both conditions are needed, as the new scene can be present while its load is still being
    // completed.
    level.RunUntil([&] { return level.IsLoaded("Z0L2") && !level.contexts.meta->hasLevelLoading(); });
    EXPECT_FALSE(level.contexts.input->isLoadLevelRequest());

    // Requesting a restart sets the result to Failure, which makes the same flow keep the current
    // level.
    level.levelService->RequestRestartCurrentLevel();
    EXPECT_EQ(level.result(), GameResult::Failure);
    level.world.RunFixedSteps(1);
    ASSERT_TRUE(level.contexts.meta->hasLevelLoading());
    level.Finish(level.contexts.meta->levelLoading().task);
    EXPECT_EQ(level.sceneName(), "Z0L2") << "a lost round plays the same level";
    EXPECT_EQ(level.result(), GameResult::None);
}

TEST_F(LevelLoadTest, AFailedLoadIsReportedOnceAndTheLevelLoadedBeforeComesBack) {
    // An empty text registers no scene under that name, so loading "Missing" fails.
    level.SetZones({{"Good", "Missing"}}, 0, false, [](const std::string& name) {
        return name == "Good" ? MarkerScene(name) : std::string();
    });
    level.Load(0, 0);
    level.world.log().Clear();

    level.contexts.meta->ReplaceGameResult(GameResult::Success);
    level.contexts.input->isLoadLevelRequest(true);
    level.RunUntil([&] { return level.IsLoaded("Good") && !level.contexts.meta->hasLevelLoading(); });
    // These steps give a repeated report the chance to show up; the count below must still be one.
    level.world.RunFixedSteps(50);

    EXPECT_EQ(
        ErrorsContaining("WaitForLevelLoadSystem: the level scene \"Missing\" (zone 0, level 1) could not "
                         "be loaded"),
        1);
    EXPECT_EQ(ErrorsContaining("FixedStepSystems"), 0) << "the loop itself saw no failure";
    EXPECT_EQ(level.sceneName(), "Good");
    EXPECT_EQ(level.storedLevel(), 0) << "the stored level names a level that loads";
    EXPECT_EQ(level.state(), GameState::MainMenu);
    EXPECT_EQ(level.result(), GameResult::None);
}

TEST_F(LevelLoadTest, WhenNoLevelLoadsTheGameStaysInTheMainMenuAndStopsTrying) {
    // With no scene maker, neither level has a scene. The requested level 1 fails, then the
    // fallback to the first level fails, and then the service gives up, which makes three
    // different errors.
    level.SetZones({{"Missing0", "Missing1"}}, 0, false, nullptr);
    ASSERT_TRUE(level.console.Execute("LoadStage 0 1"));
    level.RunUntil([&] { return !level.contexts.meta->hasLevelLoading(); });
    level.world.RunFixedSteps(50);

    EXPECT_EQ(ErrorsContaining("WaitForLevelLoadSystem: the level scene \"Missing1\""), 1);
    EXPECT_EQ(ErrorsContaining("WaitForLevelLoadSystem: the level scene \"Missing0\""), 1)
        << "the first level, once";
    EXPECT_EQ(ErrorsContaining("LevelService: no level could be loaded"), 1);
    EXPECT_FALSE(level.contexts.meta->hasLevelLoading());
    EXPECT_EQ(level.state(), GameState::MainMenu);
}

TEST_F(LevelLoadTest, ConsoleCommandsLoadAStageAndPrintTheCompletedLevels) {
    level.SetZoneSizes({4, 5, 6}, 1);
    // Zone number 3 is the loop's first and plays zone 1, hence Z1L2. The completed levels are the
    // 15 of the listed zones plus 2 in this one, so 17.
    ConsoleResult load = level.console.Execute("LoadStage 3 2");
    ASSERT_TRUE(load) << load.error;
    ASSERT_TRUE(level.contexts.meta->hasLevelLoading());
    level.Finish(level.contexts.meta->levelLoading().task);
    EXPECT_EQ(level.sceneName(), "Z1L2");

    ConsoleResult count = level.console.Execute("GetNumberOfCompletedLevels");
    ASSERT_TRUE(count) << count.error;
    EXPECT_EQ(count.output, "17");

    // The largest zone number accepted. After the 15 listed levels come 2147483643 finished loop
    // zones of 5 and 6 levels in turn: 1073741821 pairs of 11 and one more zone of 5. With the 4
    // levels of the current zone that makes 11811160055.
    load = level.console.Execute("LoadStage 2147483646 4");
    ASSERT_TRUE(load) << load.error;
    level.Finish(level.contexts.meta->levelLoading().task);
    count = level.console.Execute("GetNumberOfCompletedLevels");
    ASSERT_TRUE(count) << count.error;
    EXPECT_EQ(count.output, "11811160055") << "past the int range";

    ConsoleResult negative = level.console.Execute("LoadStage -1 0");
    EXPECT_FALSE(negative);
    EXPECT_EQ(negative.error, "console: LoadStage: zone number -1 is negative");
    struct Refused {
        const char* line;
        const char* error;
    };
    // The first row is one above the zone number accepted earlier, so together they fix the upper
    // limit.
    for (auto [line, error] : {
             Refused{"LoadStage 2147483647 0",
                     "console: LoadStage: zone number 2147483647 is too large; the last zone number is "
                     "2147483646"},
             Refused{"LoadStage 0 -1", "console: LoadStage: level number -1 is negative"},
         }) {
        ConsoleResult refused = level.console.Execute(line);
        EXPECT_FALSE(refused) << line;
        EXPECT_EQ(refused.error, error);
    }
    EXPECT_FALSE(level.contexts.meta->hasLevelLoading()) << "a refused command starts no load";
    EXPECT_FALSE(level.console.Execute("LoadStage one 0"));
    EXPECT_EQ(level.console.Usage("LoadStage"), "LoadStage <zoneNumber:int> <levelNumber:int>");
}

} // namespace
} // namespace Quillon::Testing
