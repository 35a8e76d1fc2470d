/*
 * Exercises a per-kind tally of deployed, killed and recycled enemies, resolved from a container
 * set up by its installer. The fixture builds fresh contexts, container and tally for each test,
 * so counts start at zero. Counts go in either by enemy type or by an entity carrying a kind, and
 * are read back per kind or as a total of kills. Game states are written to the meta context, and
 * the tally reacts to them without being called directly.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/Enemies/EnemyTallyInstaller.h"
#include "game/Features/GameState/GameState.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Quillon {
namespace {

class EnemyTallyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests write game states into this same object, so the container has to hand out this
        // instance; with another one, Enter would never reach the tally.
        container.BindInstance(contexts);
        container.Install<EnemyTallyInstaller>();
        tally = &container.Resolve<EnemyTally>();
    }

    void Enter(GameState state) {
        // Before the first call there is no state component to read, so None stands in as the
        // previous state.
        const GameState previous =
            contexts.meta->hasGameState() ? contexts.meta->gameState().current : GameState::None;
        contexts.meta->ReplaceGameState(state, previous);
    }

    GameEntity& EnemyOfKind(EnemyType type) {
        GameEntity* enemy = contexts.game->CreateEntity();
        enemy->isEnemy(true);
        enemy->AddEnemyKind(type);
        return *enemy;
    }

    // Members are destroyed in reverse order, so the contexts outlive the container that was given
    // a reference to them.
    Contexts contexts;
    DiContainer container;
    EnemyTally* tally = nullptr;
};

TEST_F(EnemyTallyTest, CountsEachKindApartAndAddsUpTheKills) {
    tally->CountDeployed(EnemyType::Zombie, 3);
    tally->CountDeployed(EnemyType::BigZombie);
    tally->CountKilled(EnemyType::Zombie);
    // Counting by type and counting by entity feed the same counter: one zombie kill from the line
    // above and one here give 2, and the big zombie brings the total to 3.
    EXPECT_TRUE(tally->CountKilled(EnemyOfKind(EnemyType::Zombie)));
    EXPECT_TRUE(tally->CountKilled(EnemyOfKind(EnemyType::BigZombie)));
    EXPECT_TRUE(tally->CountRecycled(EnemyOfKind(EnemyType::Zombie)));
    // A count of zero is accepted and changes nothing, so deployed zombies stay at 3; only
    // negative counts are refused.
    tally->CountDeployed(EnemyType::Zombie, 0);

    EXPECT_EQ(tally->Of(EnemyType::Zombie), (EnemyKindTally{3, 2, 1}));
    EXPECT_EQ(tally->Of(EnemyType::BigZombie), (EnemyKindTally{1, 1, 0}));
    EXPECT_EQ(tally->TotalKilled(), 3);
}

TEST_F(EnemyTallyTest, AnEnemyWithoutAKindIsNotCountedAndNothingElseChanges) {
    // The entity is flagged as an enemy but gets no kind. The tally answers false instead of
    // throwing, and the loop checks that no kind was charged for it.
    GameEntity* unknown = contexts.game->CreateEntity();
    unknown->isEnemy(true);
    EXPECT_FALSE(tally->CountKilled(*unknown));
    EXPECT_FALSE(tally->CountRecycled(*unknown));
    for (EnemyType type : EnemyTally::kTypes) {
        EXPECT_EQ(tally->Of(type), EnemyKindTally{});
    }
}

TEST_F(EnemyTallyTest, AValueOutsideTheEnemyTypesOrANegativeCountIsRefusedByName) {
    const auto bad = static_cast<EnemyType>(5);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    for (const Case& c :
         {Case{"deployed", [&] { tally->CountDeployed(bad); }, "EnemyTally: 5 is not an enemy type"},
          Case{"killed", [&] { tally->CountKilled(bad); }, "EnemyTally: 5 is not an enemy type"},
          Case{"recycled", [&] { tally->CountRecycled(bad); }, "EnemyTally: 5 is not an enemy type"},
          Case{"read", [&] { tally->Of(bad); }, "EnemyTally: 5 is not an enemy type"},
          Case{"negative", [&] { tally->CountDeployed(EnemyType::Zombie, -2); },
               "EnemyTally: cannot deploy -2 enemies"}}) {
        // Caught by hand because the message text is compared too. The failure line is reached
        // only when the call returns without throwing.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
    // The refused -2 must not have touched the count before the error was raised.
    EXPECT_EQ(tally->Of(EnemyType::Zombie), EnemyKindTally{});
}

TEST_F(EnemyTallyTest, EveryEntryIntoGameplayStartsTheCountsAgainAndNoOtherStateDoes) {
    Enter(GameState::MainMenu);
    struct Step {
        GameState entered;
        int zombiesDeployedAfter;
    };
    // Two deployed before each state change; what is left after it.
    for (auto [entered, expected] :
         {Step{GameState::Gameplay, 0}, Step{GameState::GameOver, 2}, Step{GameState::MainMenu, 4},
          Step{GameState::Gameplay, 0}, Step{GameState::Gameplay, 0}, Step{GameState::None, 2}}) {
        // Counts are added before the state change, so a reset has something to clear. Zombies run
        // 2 to 0, 2, 4, then 6 to 0, 2 to 0 again, and 2; the second Gameplay in a row clears as
        // well.
        tally->CountDeployed(EnemyType::Zombie, 2);
        tally->CountKilled(EnemyType::BigZombie);
        Enter(entered);
        EXPECT_EQ(tally->Of(EnemyType::Zombie).deployed, expected) << static_cast<int>(entered);
        if (expected == 0) {
            EXPECT_EQ(tally->TotalKilled(), 0);
        }
    }
}

} // namespace
} // namespace Quillon
