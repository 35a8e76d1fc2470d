#pragma once

#include <string>

namespace Quillon {

// One level of a zone: the scene that is loaded to play it.
class LevelConfig {
public:
    std::string sceneName;
};

} // namespace Quillon
