#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

// The engine's shared random numbers. Seeded once at start (the harness's --seed), so a
// seeded run plays the same way every time.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t seed();
    // [0, 1]
    static float value();
    // [min, max)  (min when max <= min)
    static int Range(int min, int max);
    // [min, max]
    static float Range(float min, float max);
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
};

} // namespace Quillon
