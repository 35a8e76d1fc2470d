#pragma once

#include <string>
#include <vector>

namespace Quillon {

// Names a context and its component slots, for error messages and tools.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames; // "GameState"
    std::vector<std::string> componentTypes; // "Quillon.GameStateComponent"
};

} // namespace Quillon
