#pragma once

#include <vector>

namespace Quillon {

class Console;
class Contexts;
class GameEntity;

// The developer-console command `KillAllZombies`: sets Dead on every living enemy, as if each had
// been shot down; the death systems do the rest. Only during a round.
class EnemyConsoleCommands {
public:
    EnemyConsoleCommands(Console& console, Contexts& contexts);
    ~EnemyConsoleCommands();
    EnemyConsoleCommands(const EnemyConsoleCommands&) = delete;
    EnemyConsoleCommands& operator=(const EnemyConsoleCommands&) = delete;

    void KillAllZombies();

private:
    Console& _console;
    Contexts& _contexts;
    std::vector<GameEntity*> _enemies;
};

} // namespace Quillon
