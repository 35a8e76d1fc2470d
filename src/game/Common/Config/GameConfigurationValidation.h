#pragma once

#include <string>
#include <vector>

namespace Quillon {

class GameConfiguration;

// Entries the game cannot bind: an empty entry, or a second configuration of a kind already
// listed (the container binds each kind once, so start-up would fail). --validate reports these.
std::vector<std::string> GameConfigurationProblems(const GameConfiguration& configuration);

} // namespace Quillon
