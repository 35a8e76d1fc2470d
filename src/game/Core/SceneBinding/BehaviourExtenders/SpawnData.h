#pragma once

#include <glm/vec2.hpp>

namespace Quillon {

// How a special enemy kind comes in timed waves at a stage; set by the designer.
struct SpawnData {
    bool isSpawnable = false;
    float initialSpawnDelay = 0.0f; // seconds
    glm::ivec2 countRange{0};       // x least, y most, both inclusive
    glm::vec2 intervalRange{0.0f};  // x shortest, y longest interval, seconds
};

} // namespace Quillon
