/*
 * Draws every number from one process-wide Mersenne Twister, so each call moves the sequence on
 * for all callers. Replaying a run needs the same seed and the same order of calls.
 */
#include "platform/app/Random.h"

#include <cmath>
#include <random>

namespace Quillon {

namespace {
// The engine cannot tell its seed, so a copy is kept; both start equal, which keeps seed() right
// before InitState().
struct State {
    std::uint32_t seed = 5489u;
    std::mt19937 engine{5489u};
};

State& Shared() {
    static State state;
    return state;
}

float Unit() {
    // 24 bits: exactly representable, and 1.0 is reachable as an engine's value is.
    return static_cast<float>(Shared().engine() >> 8) / static_cast<float>((1u << 24) - 1);
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Shared().seed = seed;
    Shared().engine.seed(seed);
}

std::uint32_t Random::seed() {
    return Shared().seed;
}

float Random::value() {
    return Unit();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracting in 64 bits avoids int overflow. For Range(3, 7) the span is 4, and a draw of 10
    // gives 3 + 10 % 4 = 5.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return min + static_cast<int>(Shared().engine() % span);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

glm::vec2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.28318530718f);
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, the
    // circle holding a quarter of the area.
    const float radius = std::sqrt(Unit());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::insideUnitSphere() {
    // Points of the surrounding cube are redrawn until one lies in the ball, so the number of
    // draws used varies.
    for (;;) {
        glm::vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point;
        }
    }
}

} // namespace Quillon
