#pragma once

namespace Quillon {

class Console;
class Contexts;
class LevelService;

// Developer-console commands to jump to a level and to show how many levels have been played.
class LevelConsoleCommands {
public:
    LevelConsoleCommands(LevelService& levelService, Console& console, Contexts& contexts);
    ~LevelConsoleCommands();
    LevelConsoleCommands(const LevelConsoleCommands&) = delete;
    LevelConsoleCommands& operator=(const LevelConsoleCommands&) = delete;

    // Starts loading the level; the load is watched by the level flow like a requested one, so a
    // failure is reported once and the game goes back to a level that loads.
    void LoadStage(int zoneNumber, int levelNumber);
    void GetNumberOfCompletedLevels();

private:
    LevelService& _levelService;
    Console& _console;
    Contexts& _contexts;
};

} // namespace Quillon
