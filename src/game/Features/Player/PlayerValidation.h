#pragma once

#include <string>
#include <vector>

namespace Quillon {

class PlayerConfig;

// Values of the player tuning that cannot work. --validate reports these for the configuration.
std::vector<std::string> PlayerConfigProblems(const PlayerConfig& config);

} // namespace Quillon
