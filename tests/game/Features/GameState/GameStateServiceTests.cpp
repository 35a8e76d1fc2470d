/*
 * Checks what the service writes: the state with its predecessor, the unique result, and the
 * starting state in storage.
 */
#include "GameStateTestWorld.h"

#include "game/Common/Storage/SaveKeys.h"

namespace Quillon {
namespace {

using GameStateServiceTest = Testing::GameStateTestWorld;

TEST_F(GameStateServiceTest, TheCurrentStateBecomesThePreviousOne) {
    EXPECT_EQ(service.CurrentState(), GameState::None) << "None while no state exists";
    EXPECT_EQ(service.PreviousState(), GameState::None);
    service.SetState(GameState::MainMenu);
    service.SetState(GameState::Gameplay);
    EXPECT_EQ(service.CurrentState(), GameState::Gameplay);
    EXPECT_EQ(service.PreviousState(), GameState::MainMenu);
    EXPECT_EQ(current(), GameState::Gameplay);
}

TEST_F(GameStateServiceTest, SetGameResultReplacesTheUniqueResult) {
    service.SetGameResult(GameResult::Success);
    service.SetGameResult(GameResult::Failure);
    EXPECT_EQ(contexts.meta->gameResult().value, GameResult::Failure);
    // The second result reuses the first one's entity instead of adding another.
    EXPECT_EQ(contexts.meta->count(), 1);
}

TEST_F(GameStateServiceTest, SetStartStateStoresTheStateAsAnInteger) {
    service.SetStartState(GameState::Gameplay);
    // Saved games hold the number, so reordering the enum would change what an existing save
    // means.
    EXPECT_EQ(storage.GetInt(SaveKeys::startingGameSate), 2);
}

} // namespace
} // namespace Quillon
