/*
 * Runs the enemy console commands by name against entities made by hand, with no scene, bodies or
 * agents. KillAllZombies reads the game state from the meta context and marks living enemies dead
 * only while a round is played; DebugNavAgents reports counts of the enemies. Each result is
 * judged both by its text and by the state of the entities or debug lines afterwards.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConsoleCommands.h"
#include "game/Features/GameState/GameState.h"
#include "platform/console/Console.h"
#include "platform/render/DebugDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon {
namespace {

class EnemyConsoleCommandsTest : public ::testing::Test {
protected:
    GameEntity* Enemy(bool dead) {
        GameEntity* enemy = contexts.game->CreateEntity();
        enemy->isEnemy(true);
        enemy->isDead(dead);
        return enemy;
    }

    // The contexts and the console are declared before the commands, which are built from both;
    // members are created in this order and destroyed in reverse.
    Contexts contexts;
    Console console;
    EnemyConsoleCommands commands{console, contexts};
};

TEST_F(EnemyConsoleCommandsTest, KillAllZombiesSetsDeadOnEveryLivingEnemyAndNothingElse) {
    // Without the gameplay state the command is refused, as the next test shows.
    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    std::vector<GameEntity*> living{Enemy(false), Enemy(false), Enemy(false)};
    GameEntity* alreadyDead = Enemy(true);
    GameEntity* building = contexts.game->CreateEntity();
    building->isBuilding(true);
    auto& dead = contexts.game->GetGroup(GameMatcher::Dead());

    ConsoleResult result = console.Execute("KillAllZombies");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.output, "3 zombies killed");
    for (GameEntity* enemy : living) {
        EXPECT_TRUE(enemy->isDead());
    }
    EXPECT_TRUE(alreadyDead->isDead());
    EXPECT_FALSE(building->isDead());
    // Three killed now and one dead before; the building is not among them.
    EXPECT_EQ(dead.count(), 4);

    EXPECT_EQ(console.Execute("KillAllZombies").output, "0 zombies killed") << "nobody left";
}

TEST_F(EnemyConsoleCommandsTest, KillAllZombiesOutsideARoundIsRefusedAndKillsNobody) {
    GameEntity* enemy = Enemy(false); // the main menu's show zombies
    struct Case {
        const char* what;
        bool hasState;
        GameState state;
    };
    for (const Case& c :
         {Case{"before start-up", false, GameState::None}, Case{"none", true, GameState::None},
          Case{"main menu", true, GameState::MainMenu}, Case{"over", true, GameState::GameOver}}) {
        // The first case relies on no state having been set at all, so it has to stay first: later
        // cases leave a state behind.
        if (c.hasState) {
            contexts.meta->ReplaceGameState(c.state, GameState::None);
        }
        ConsoleResult result = console.Execute("KillAllZombies");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.error, "console: KillAllZombies: no round is being played (start one with Play)")
            << c.what;
        EXPECT_FALSE(enemy->isDead()) << c.what;
    }
}

TEST_F(EnemyConsoleCommandsTest, DebugNavAgentsCountsTheEnemiesByHowTheyMove) {
    Enemy(false)->isMoving(true);
    Enemy(false);
    // The dead enemy is counted as well, which makes three in all: one moving and two not.
    Enemy(true);
    // Debug lines are kept outside the fixture, so leftovers must go before the check that none
    // were drawn.
    DebugDraw::Clear();

    ConsoleResult result = console.Execute("DebugNavAgents");
    ASSERT_TRUE(result.ok) << result.error;
    // Bodies without an agent have no pending path, so they are ready, and still only when not
    // moving.
    EXPECT_EQ(result.output, "Enemies: 3, Pending: 0, Ready: 3, Invalid: 0, Moving: 1, Reserve: 2");
    EXPECT_TRUE(DebugDraw::lines().empty()) << "no agent, no destination to mark";
}

} // namespace
} // namespace Quillon
