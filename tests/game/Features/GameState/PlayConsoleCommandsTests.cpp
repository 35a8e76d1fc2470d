/*
 * Runs the console's Play command and checks the reply together with the game state it leaves
 * behind. The fixture takes contexts, storage and service from the shared world and adds a console
 * with the commands built on it. One test drives the accepted path, where the state moves to
 * Gameplay and the reply names zone and level. The other walks a table of refusals and expects the
 * state to stay as the row set it.
 */
#include "GameStateTestWorld.h"

#include "game/Features/GameState/PlayConsoleCommands.h"
#include "platform/async/Task.h"
#include "platform/console/Console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Quillon {
namespace {

class PlayConsoleCommandsTest : public Testing::GameStateTestWorld {
protected:
    // Members are built in declaration order, so the console has to precede the commands
    // constructed from it.
    Console console;
    PlayConsoleCommands commands{service, console, contexts};
};

TEST_F(PlayConsoleCommandsTest, PlayInTheMainMenuOfALoadedLevelStartsTheRound) {
    // These indices come back in the reply as "zone 1 level 2".
    contexts.meta->ReplaceCurrentZone(1, nullptr);
    contexts.meta->ReplaceCurrentLevel(2, nullptr);
    service.SetState(GameState::MainMenu);
    ConsoleResult result = console.Execute("Play");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(current(), GameState::Gameplay);
    EXPECT_EQ(previous(), GameState::MainMenu);
    EXPECT_EQ(result.output, "playing zone 1 level 2");
}

TEST_F(PlayConsoleCommandsTest, PlayIsRefusedWhereThePlayButtonCouldNotBePressedAndChangesNothing) {
    struct Case {
        const char* what;
        // nullopt skips SetState altogether, and the last check then expects CurrentState to read
        // None.
        std::optional<GameState> state;
        bool levelLoaded;
        bool loading;
        const char* error;
    };
    const Case cases[] = {
        {"before start-up", std::nullopt, false, false,
         "console: Play: no level is loaded (load one with LoadStage)"},
        {"no level", GameState::None, false, false,
         "console: Play: no level is loaded (load one with LoadStage)"},
        {"main menu without a level", GameState::MainMenu, false, false,
         "console: Play: no level is loaded (load one with LoadStage)"},
        {"loading", GameState::MainMenu, true, true,
         "console: Play: a level is still loading; play once it has loaded"},
        {"playing", GameState::Gameplay, true, false, "console: Play: a round is already being played"},
        {"over", GameState::GameOver, true, false,
         "console: Play: the round is over; load a level to play again (LoadStage)"},
    };
    // A world per row keeps the level, loading task and state of one row from leaking into the
    // next.
    for (const Case& c : cases) {
        Testing::TempDirectory freshDirectory;
        PrefsStore freshPrefs{freshDirectory.path()};
        PlayerSettingsStorage freshStorage{freshPrefs};
        Contexts fresh;
        GameStateService freshService{fresh, freshStorage};
        Console freshConsole;
        PlayConsoleCommands freshCommands{freshService, freshConsole, fresh};
        if (c.state) {
            freshService.SetState(*c.state);
        }
        if (c.levelLoaded) {
            fresh.meta->ReplaceCurrentLevel(0, nullptr);
        }
        // The loading row also has a level and sits in the main menu, so it shows that a pending
        // load is refused even then.
        if (c.loading) {
            fresh.meta->ReplaceLevelLoading(Task<>());
        }
        ConsoleResult result = freshConsole.Execute("Play");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_EQ(freshService.CurrentState(), c.state.value_or(GameState::None)) << c.what;
    }
}

} // namespace
} // namespace Quillon
