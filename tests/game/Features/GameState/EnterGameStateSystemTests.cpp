/*
 * Checks when an EnterGameStateSystem calls OnEnter. The service replaces the state, and a later
 * Execute decides from the changes since its last pass and from the state as it then stands. Each
 * test sets states and runs the system by hand, so the number of changes between two passes is
 * exact.
 */
#include "GameStateTestWorld.h"

#include "game/Features/GameState/EnterGameStateSystem.h"
#include "game/Features/GameState/SaveGameOnGameOverSystem.h"

#include <vector>

namespace Quillon {
namespace {

class RecordingEnterSystem final : public EnterGameStateSystem {
public:
    using EnterGameStateSystem::EnterGameStateSystem;
    std::vector<GameState> entries; // the previous state of each entry

protected:
    void OnEnter(GameState previous) override { entries.push_back(previous); }
};

using EnterGameStateSystemTest = Testing::GameStateTestWorld;

TEST_F(EnterGameStateSystemTest, RunsOnEnterOncePerReplacementIntoItsState) {
    RecordingEnterSystem system(contexts, GameState::Gameplay);
    service.SetState(GameState::MainMenu);
    service.SetState(GameState::Gameplay);
    system.Execute();
    // With no replacement since the last pass, this one must add no entry.
    system.Execute();
    EXPECT_EQ(system.entries, std::vector<GameState>{GameState::MainMenu});

    service.SetState(GameState::Gameplay);
    system.Execute();
    EXPECT_EQ(system.entries, (std::vector<GameState>{GameState::MainMenu, GameState::Gameplay}))
        << "setting the state it already has enters it again";
}

TEST_F(EnterGameStateSystemTest, SeesOnlyTheStateCurrentWhenItRuns) {
    RecordingEnterSystem gameplay(contexts, GameState::Gameplay);
    service.SetState(GameState::MainMenu);
    gameplay.Execute();
    EXPECT_TRUE(gameplay.entries.empty()) << "another state";

    service.SetState(GameState::Gameplay);
    service.SetState(GameState::GameOver);
    gameplay.Execute();
    EXPECT_TRUE(gameplay.entries.empty()) << "passed through and left between two passes";

    service.SetState(GameState::Gameplay);
    service.SetState(GameState::Gameplay);
    gameplay.Execute();
    // The recorded previous state is Gameplay, not GameOver: the second replacement had already
    // moved Gameplay into the previous slot when the system ran.
    EXPECT_EQ(gameplay.entries, std::vector<GameState>{GameState::Gameplay})
        << "two replacements between passes enter once";
}

TEST_F(EnterGameStateSystemTest, EnteringGameOverRequestsASave) {
    SaveGameOnGameOverSystem system(contexts);
    // Gameplay comes first to show that the request is raised by GameOver and not by just any
    // state.
    service.SetState(GameState::Gameplay);
    system.Execute();
    EXPECT_FALSE(contexts.meta->flagSaveRequest());
    service.SetState(GameState::GameOver);
    system.Execute();
    EXPECT_TRUE(contexts.meta->flagSaveRequest());
}

} // namespace
} // namespace Quillon
