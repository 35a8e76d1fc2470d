#pragma once

#include "game/Features/Enemies/DebugNavAgentSystem.h"

#include <vector>

namespace Quillon {

class Console;
class Contexts;
class GameEntity;

// The developer-console command `KillAllZombies`: sets Dead on every living enemy, as if each had
// been shot down; the death systems do the rest. Only during a round. `DebugNavAgents` runs the
// agents' diagnostic once and prints its line.
class EnemyConsoleCommands {
public:
    EnemyConsoleCommands(Console& console, Contexts& contexts);
    ~EnemyConsoleCommands();
    EnemyConsoleCommands(const EnemyConsoleCommands&) = delete;
    EnemyConsoleCommands& operator=(const EnemyConsoleCommands&) = delete;

    void KillAllZombies();
    void DebugNavAgents();

private:
    Console& _console;
    Contexts& _contexts;
    std::vector<GameEntity*> _enemies;
    DebugNavAgentSystem _debugNavAgents;
};

} // namespace Quillon
