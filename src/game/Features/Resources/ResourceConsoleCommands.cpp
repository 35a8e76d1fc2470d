/*
 * Registers three console commands on construction and removes them on destruction; each hands its
 * amount to ResourceService::Add with a fixed type. The service and the console are held by
 * reference, so both must outlive this object.
 */
#include "game/Features/Resources/ResourceConsoleCommands.h"

#include "game/Features/Resources/ResourceService.h"
#include "platform/console/Console.h"

namespace Quillon {

ResourceConsoleCommands::ResourceConsoleCommands(ResourceService& resourceService, Console& console)
    : _resourceService(resourceService), _console(console) {
    _console.Register("AddCoins", *this, &ResourceConsoleCommands::AddCoins)
        .ParamNames({"amount"})
        .Help("Adds coins to the banked amount (negative to take)");
    _console.Register("AddGems", *this, &ResourceConsoleCommands::AddGems)
        .ParamNames({"amount"})
        .Help("Adds gems to the banked amount (negative to take)");
    _console.Register("AddKeys", *this, &ResourceConsoleCommands::AddKeys)
        .ParamNames({"amount"})
        .Help("Adds keys to the banked amount (negative to take)");
}

ResourceConsoleCommands::~ResourceConsoleCommands() {
    // The registrations refer to this object and its methods, so they have to go before it does.
    _console.Unregister(this);
}

void ResourceConsoleCommands::AddCoins(int amount) {
    // An amount of -5 takes 5 coins, below zero if need be, since Add checks no balance.
    _resourceService.Add(ResourceType::Coin, amount);
}

void ResourceConsoleCommands::AddGems(int amount) {
    _resourceService.Add(ResourceType::Gem, amount);
}

void ResourceConsoleCommands::AddKeys(int amount) {
    _resourceService.Add(ResourceType::Key, amount);
}

} // namespace Quillon
