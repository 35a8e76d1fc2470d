#pragma once

namespace Quillon {

class Console;
class ResourceService;

// Developer-console commands that grant (or, with a negative amount, take) banked currency.
class ResourceConsoleCommands {
public:
    ResourceConsoleCommands(ResourceService& resourceService, Console& console);
    ~ResourceConsoleCommands();
    ResourceConsoleCommands(const ResourceConsoleCommands&) = delete;
    ResourceConsoleCommands& operator=(const ResourceConsoleCommands&) = delete;

    void AddCoins(int amount);
    void AddGems(int amount);
    void AddKeys(int amount);

private:
    ResourceService& _resourceService;
    Console& _console;
};

} // namespace Quillon
