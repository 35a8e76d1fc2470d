#pragma once

namespace Quillon {

class Console;
class Contexts;
class GameStateService;

// The developer-console command `Play`: what the main menu's play button does, for tools and the
// harness. It starts the round of the loaded level, and refuses where the button could not be
// pressed (no level loaded, a load still running, a round already on or over).
class PlayConsoleCommands {
public:
    PlayConsoleCommands(GameStateService& gameStateService, Console& console, Contexts& contexts);
    ~PlayConsoleCommands();
    PlayConsoleCommands(const PlayConsoleCommands&) = delete;
    PlayConsoleCommands& operator=(const PlayConsoleCommands&) = delete;

    void Play();

private:
    GameStateService& _gameStateService;
    Console& _console;
    Contexts& _contexts;
};

} // namespace Quillon
