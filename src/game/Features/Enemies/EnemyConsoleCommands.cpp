/*
 * Two developer-console handlers for enemies, registered with the console for as long as this
 * object lives. One marks the living enemies of a running round dead and leaves the consequences
 * to whatever reacts to that flag; the other runs the agents' diagnostic system by hand and echoes
 * its last line. A refused kill command throws before anything is changed.
 */
#include "game/Features/Enemies/EnemyConsoleCommands.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameState.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/console/Console.h"

#include <stdexcept>
#include <string>

namespace Quillon {

EnemyConsoleCommands::EnemyConsoleCommands(Console& console, Contexts& contexts)
    : _console(console), _contexts(contexts), _debugNavAgents(contexts) {
    _console.Register("KillAllZombies", *this, &EnemyConsoleCommands::KillAllZombies)
        .Help("Kills every living enemy of the round being played");
    _console.Register("DebugNavAgents", *this, &EnemyConsoleCommands::DebugNavAgents)
        .Help("Marks every enemy's destination and prints how the agents stand");
}

// The registrations refer to this object, so they have to go before it does; the console must
// outlive it.
EnemyConsoleCommands::~EnemyConsoleCommands() {
    _console.Unregister(this);
}

void EnemyConsoleCommands::KillAllZombies() {
    MetaContext& meta = *_contexts.meta;
    if (meta.hasLevelLoading()) {
        throw std::runtime_error("a level is still loading");
    }
    if (!IsInGameState(meta, GameState::Gameplay)) {
        throw std::runtime_error("no round is being played (start one with Play)");
    }
    // A copy: the death systems may take the bodies back while this runs.
    _contexts.game->GetGroup(GameMatcher::Enemy()).GetEntities(_enemies);
    int killed = 0;
    for (GameEntity* enemy : _enemies) {
        // The list was taken before the first kill, so each entry is checked again and only one
        // that is still an enabled, living enemy is marked and counted.
        if (enemy->isEnabled() && enemy->isEnemy() && !enemy->isDead()) {
            enemy->isDead(true);
            ++killed;
        }
    }
    _enemies.clear();
    _console.Print(std::to_string(killed) + (killed == 1 ? " zombie" : " zombies") + " killed");
}

} // namespace Quillon

namespace Quillon {

void EnemyConsoleCommands::DebugNavAgents() {
    _debugNavAgents.Execute();
    _console.Print(_debugNavAgents.lastLine());
}

} // namespace Quillon
